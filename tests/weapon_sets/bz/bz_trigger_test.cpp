// The rocket launcher's trigger through the gun view: a press before the
// rocket is armed only clicks; an armed press launches once, with the
// launch, the explosion and the explosion view on their times; a new rocket
// lies below the launcher 3.1 s after the launch; the fourth launch asks for
// an interstitial and keeps the view on longer.
#include <gtest/gtest.h>

#include "services/host_names.h"
#include "tests/weapon_sets/launcher_kit.h"
#include "weapon_sets/bz/bz_trigger.h"

using namespace eng;
using kit::kRocket;

namespace {

const std::string kTrigger = bz_trigger::kObject;

struct RocketLauncher : kit::LauncherTest {
  void SetUp() override { showRow(kit::kRocketRow); }
  void loadAndArm() {
    carry(kRocket, "bz_011_tube");
    d.seconds(0.6);
    ASSERT_TRUE(bz_bullet::bz_loaded);
  }
  // The explosion view: the launcher's second camera.
  Object& view() { return *weapon()->findPath("Bazooka/Camera"); }
  bool viewOn() { return view().RequireComponent<Camera>().enabled(); }
  bz_trigger& trigger() { return d.require(kTrigger).RequireComponent<bz_trigger>(); }
  // One launch from an armed rocket, and the wait for the next rocket.
  void launchAndWaitForTheNext() {
    loadAndArm();
    pull(kTrigger);
    d.seconds(3.3);
    ASSERT_TRUE(exists(kRocket));
  }
};

TEST_F(RocketLauncher, APressBeforeTheRocketIsArmedOnlyClicks) {
  carry(kRocket, "bz_011_tube");
  clearRecords();
  pull(kTrigger);
  EXPECT_EQ(sounds("Locked", kTrigger), 1);
  EXPECT_EQ(plays("bz_trigger_pull_up", kTrigger), 1);
  EXPECT_EQ(plays("bz_trigger_pull_off", kTrigger), 1);
  d.seconds(0.3);
  EXPECT_EQ(plays("bazooka_recoil"), 0);
  EXPECT_EQ(plays("bz_bullet_launch"), 0);
  EXPECT_EQ(counter(), "1/1") << "still loaded";
  d.seconds(0.2);
  pull(kTrigger);
  d.seconds(0.2);
  EXPECT_EQ(plays("bz_bullet_launch", kRocket), 1) << "armed by now";
}

TEST_F(RocketLauncher, ALaunchKicksThenSendsTheRocketAndTheExplosionIsSeenThroughTheSecondCamera) {
  loadAndArm();
  clearRecords();
  const int shots = shotsCounted();
  d.pressOn(kTrigger);
  d.frame();
  EXPECT_EQ(plays("bazooka_recoil", "MasterParent"), 1);
  EXPECT_EQ(sounds("Locked", kTrigger), 1) << "every press clicks";
  d.seconds(0.14);
  EXPECT_EQ(plays("bz_bullet_launch"), 0);
  d.seconds(0.03);  // 0.16 s after the press
  EXPECT_EQ(plays("bz_bullet_launch", kRocket), 1);
  EXPECT_EQ(sounds("RocketShot", kTrigger), 1);
  EXPECT_EQ(effectPlays("eff_pucaj"), 1);
  EXPECT_EQ(shotsCounted(), shots + 1) << "a launch is a shot";
  EXPECT_EQ(trigger().P, 1);
  EXPECT_TRUE(view().child(0)->activeSelf()) << "the explosion is set up at once";
  EXPECT_FALSE(viewOn());
  EXPECT_FALSE(d.require(kRocket).child(0)->activeSelf());
  d.seconds(0.23);
  EXPECT_TRUE(d.require(kRocket).child(0)->activeSelf()) << "its flame";
  d.seconds(1.02);  // 1.43 s after the press
  EXPECT_FALSE(viewOn());
  EXPECT_EQ(sounds("Explosion"), 0);
  d.seconds(0.05);  // 1.46 s
  EXPECT_TRUE(viewOn());
  EXPECT_EQ(sounds("Explosion", kTrigger), 1);
  EXPECT_EQ(effectPlays("Explosion"), 1);
  d.seconds(2.95);
  EXPECT_TRUE(viewOn());
  EXPECT_EQ(counter(), "1/1") << "until the press ends";
  d.seconds(0.1);  // 3 s of explosion
  EXPECT_FALSE(viewOn());
  d.release();
  d.frame();
  EXPECT_EQ(counter(), "0/1");
  EXPECT_EQ(plays("bz_bullet_launch"), 1) << "holding launched nothing more";
  EXPECT_EQ(interstitials(), 0);
}

TEST_F(RocketLauncher, APressAfterALaunchOnlyClicksUntilANewRocketIsArmed) {
  loadAndArm();
  pull(kTrigger);
  d.seconds(0.5);
  clearRecords();
  pull(kTrigger);
  d.seconds(0.3);
  EXPECT_EQ(sounds("Locked", kTrigger), 1);
  EXPECT_EQ(plays("bazooka_recoil"), 0);
  EXPECT_EQ(sounds("RocketShot"), 0);
}

TEST_F(RocketLauncher, ANewRocketLiesBelowTheLauncherThreeSecondsAfterTheLaunch) {
  const glm::vec3 rest = d.require(kRocket).position();
  loadAndArm();
  d.pressOn(kTrigger);
  d.seconds(0.17);  // the launch, in the last of these frames
  ASSERT_EQ(plays("bz_bullet_launch"), 1);
  d.seconds(1.3);
  EXPECT_FALSE(exists(kRocket)) << "gone when its flight ends";
  d.release();
  d.seconds(1.7);  // 3.02 s after the launch
  EXPECT_FALSE(exists(kRocket));
  d.seconds(0.1);
  ASSERT_TRUE(exists(kRocket));
  EXPECT_NEAR(glm::distance(d.require(kRocket).position(), rest), 0, 1e-3);
  EXPECT_EQ(counter(), "0/1");
  d.frame();
  EXPECT_FALSE(bz_bullet::granade_loaded) << "a new rocket clears the flags when it is made";
  launchAndWaitForTheNext();
  EXPECT_EQ(trigger().P, 2);
}

TEST_F(RocketLauncher, TheFourthLaunchAsksForAnInterstitialAndKeepsTheViewLonger) {
  for (int k = 0; k < 3; ++k) launchAndWaitForTheNext();
  EXPECT_EQ(interstitials(), 0);
  loadAndArm();
  d.pressOn(kTrigger);
  d.frame();
  d.release();
  d.seconds(1.46 + 1.05);
  EXPECT_EQ(interstitials(), 0);
  d.seconds(0.1);
  EXPECT_EQ(interstitials(), 1) << "1.1 s after the explosion";
  EXPECT_EQ(trigger().P, 0);
  d.seconds(2.9);
  EXPECT_TRUE(viewOn()) << "4.1 s of explosion view";
  d.seconds(0.1);
  EXPECT_FALSE(viewOn());
}

// A phone that fails the interstitial still gets its view back: the
// explosion view goes off on time and the count starts again.
TEST_F(RocketLauncher, AFailingInterstitialStillEndsTheExplosionView) {
  d.host().fail(host_method::ShowInterstitial_NoAdmob);
  for (int k = 0; k < 3; ++k) launchAndWaitForTheNext();
  loadAndArm();
  pull(kTrigger);
  d.seconds(1.46 + 1.15);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(trigger().P, 0);
  d.seconds(3.1);
  EXPECT_FALSE(viewOn());
}

TEST_F(RocketLauncher, AFailingPerShotFeedbackDoesNotStopTheLaunch) {
  showRowVibrating(kit::kRocketRow);
  d.host().fail(host_method::Vibrate);
  loadAndArm();
  pull(kTrigger);
  d.seconds(1.6);
  EXPECT_EQ(sounds("RocketShot"), 1);
  EXPECT_EQ(sounds("Explosion"), 1);
  EXPECT_TRUE(viewOn());
}

// Unlimited ammunition only changes what the count reads when the trigger
// is switched on again; the rocket is still loaded by hand.
TEST_F(RocketLauncher, UnderUnlimitedAmmunitionTheCountReadsOneWhenTheLauncherIsSwitchedOn) {
  main_init::_unlimitAmmo = true;
  holder().SetActive(false);
  holder().SetActive(true);
  EXPECT_EQ(counter(), "1/1");
  pull(kTrigger);
  d.seconds(0.3);
  EXPECT_EQ(sounds("RocketShot"), 0) << "no rocket in the tube";
}

}  // namespace
