// The M16's grenade launcher's trigger through the gun view: with a grenade
// behind a shut breech a pull launches it (the rifle kicks, the grenade
// leaves with its sound and flash 0.41 s after the pull, its explosion is
// heard 1.5 s later), and no shot is counted, vibrated or flashed; a pull
// otherwise only clicks, once for each thing in the way; tool button 6
// pulls it too; under unlimited ammunition a held trigger launches one
// grenade a pull.
#include <gtest/gtest.h>

#include "services/host_names.h"
#include "tests/weapon_sets/launcher_kit.h"
#include "weapon_sets/m16/m16_grenade_trigger_script.h"

using namespace eng;
using kit::kGrenade;

namespace {

struct Launcher : kit::GrenadeLauncherTest {
  int hostCalls(const std::string& method) {
    int n = 0;
    for (const auto& c : d.host().calls())
      if (c.method == method) ++n;
    return n;
  }
};

TEST_F(Launcher, APullLaunchesTheGrenadeWithoutAShotsFeedback) {
  showRowVibrating(kit::kM16Row);
  openBreech();
  loadGrenade();
  closeBreech();
  clearRecords();
  const int shots = shotsCounted();
  d.pressOn(kLauncherTrigger);
  d.frame();
  EXPECT_EQ(plays("trigger_back", kLauncherTrigger), 1);
  EXPECT_EQ(sounds("Locked", kLauncherTrigger), 0) << "nothing in the way";
  d.frame();
  EXPECT_EQ(plays("m16_granade_recoil", "MasterParent"), 1);
  EXPECT_FALSE(m16_grenade_script::granade_loaded);
  EXPECT_TRUE(m16_grenade_trigger_script::fired);
  d.seconds(0.37);
  EXPECT_EQ(sounds("Grenade_Launch"), 0);
  EXPECT_TRUE(shown(kGrenade));
  d.seconds(0.03);  // 0.41 s after the pull
  EXPECT_EQ(sounds("Grenade_Launch", kLauncherTrigger), 1);
  EXPECT_EQ(weapon()->findPath("GrenadeLauncher/eff_pucaj_2")->RequireComponent<ParticleSystem>().plays(), 1);
  EXPECT_FALSE(shown(kGrenade)) << "gone from the breech; its case stays";
  EXPECT_TRUE(exists(kGrenade));
  EXPECT_EQ(m16_grenade_trigger_script::P, 1);
  d.seconds(1.45);
  EXPECT_EQ(sounds("Grenade_Explode"), 0);
  d.seconds(0.07);
  EXPECT_EQ(sounds("Grenade_Explode", kLauncherTrigger), 1);
  const float pitch = lastPitch("Grenade_Explode");
  EXPECT_GE(pitch, 0.8f);
  EXPECT_LE(pitch, 1.2f);
  d.release();
  d.frame();
  EXPECT_EQ(shotsCounted(), shots) << "a launch is no shot";
  EXPECT_EQ(hostCalls(host_method::Vibrate), 0);
  EXPECT_EQ(sounds("Grenade_Launch"), 1) << "holding launched nothing more";
  EXPECT_TRUE(m16_lock::m16_locked) << "the rifle's safety is still on";
}

// Each thing in the way of a launch clicks once: the spent case, the open
// breech, the empty launcher.
TEST_F(Launcher, APullThatCannotLaunchClicksForEachThingInTheWay) {
  clearRecords();
  pull(kLauncherTrigger);
  EXPECT_EQ(sounds("Locked", kLauncherTrigger), 1) << "empty";
  openBreech();
  clearRecords();
  pull(kLauncherTrigger);
  EXPECT_EQ(sounds("Locked", kLauncherTrigger), 2) << "open and empty";
  loadGrenade();
  clearRecords();
  pull(kLauncherTrigger);
  EXPECT_EQ(sounds("Locked", kLauncherTrigger), 1) << "open";
  EXPECT_EQ(sounds("Grenade_Launch"), 0);
  closeBreech();
  pull(kLauncherTrigger);
  d.seconds(1);
  clearRecords();
  pull(kLauncherTrigger);
  EXPECT_EQ(sounds("Locked", kLauncherTrigger), 2) << "the case, and no grenade";
  d.seconds(0.5);
  EXPECT_EQ(sounds("Grenade_Launch"), 0);
}

TEST_F(Launcher, ButtonSixPullsTheTrigger) {
  openBreech();
  loadGrenade();
  closeBreech();
  clearRecords();
  pressButton(6);
  EXPECT_TRUE(d.logged("DodajMoon"));
  releaseButton();
  EXPECT_TRUE(d.logged("PrstGore"));
  d.seconds(0.45);
  EXPECT_EQ(sounds("Grenade_Launch", kLauncherTrigger), 1);
  EXPECT_EQ(plays("trigger_back", kLauncherTrigger), 3) << "pulled, let go by the launch, and by the button";
}

// One pull launches one grenade, counted once; held, the trigger meets a
// new first pull after each launch, and launches again.
TEST_F(Launcher, UnderUnlimitedAmmunitionAHeldTriggerLaunchesOneGrenadeAPull) {
  main_init::_unlimitAmmo = true;
  d.pressOn(kLauncherTrigger);
  d.seconds(0.45);
  EXPECT_EQ(sounds("Grenade_Launch"), 1);
  EXPECT_EQ(plays("m16_granade_recoil"), 1);
  EXPECT_EQ(m16_grenade_trigger_script::P, 1);
  d.seconds(1.3);
  d.release();
  d.frame();
  EXPECT_EQ(sounds("Grenade_Launch"), 2);
  EXPECT_EQ(m16_grenade_trigger_script::P, 2);
}

}  // namespace
