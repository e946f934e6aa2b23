// The breech of the M16's grenade launcher through the gun view: a swipe
// forward opens it and one back closes it, the wrong way clicks and one
// more up or down than sideways does nothing; tool button 7 works it too,
// but neither waits out a launch; a finger on it holds the launcher's
// trigger; opening it after a launch throws the case out, and after the
// fourth launch asks for an interstitial.
#include <gtest/gtest.h>

#include "tests/weapon_sets/launcher_kit.h"
#include "weapon_sets/m16/m16_grenade_reload.h"
#include "weapon_sets/m16/m16_grenade_trigger_script.h"

using namespace eng;
using kit::kGrenade;

namespace {

struct Breech : kit::GrenadeLauncherTest {};

TEST_F(Breech, SwipedForwardItOpensBackItClosesTheWrongWayItClicks) {
  struct Step {
    glm::vec2 by;
    bool openAfter;
    int clicks, backSounds;
  };
  const Step steps[] = {
      {{-200, 0}, false, 1, 0},   // back, while closed: a click
      {{150, 160}, false, 0, 0},  // more up than sideways: nothing
      {{200, 0}, true, 0, 1},     // forward: open
      {{200, -60}, true, 1, 0},   // forward again, a little down: a click
      {{-200, 90}, false, 0, 1},  // back: closed, no grenade in it
  };
  for (const Step& s : steps) {
    clearRecords();
    swipe(kBreech, s.by);
    d.frame();
    EXPECT_EQ(m16_grenade_reload::m16_grenade_reloaded, s.openAfter) << s.by.x << "," << s.by.y;
    EXPECT_EQ(sounds("Locked", kBreech), s.clicks) << s.by.x << "," << s.by.y;
    EXPECT_EQ(sounds("Gun_Reload_Back", kBreech), s.backSounds) << s.by.x << "," << s.by.y;
  }
  EXPECT_EQ(plays("rel_part_back", kBreech), 1) << "the closing plays the clip back";
}

TEST_F(Breech, AFingerOnItLeansTheWeaponAndHoldsTheLaunchersTrigger) {
  openBreech();
  loadGrenade();
  closeBreech();
  d.pressOn(kBreech);
  d.frame();
  EXPECT_TRUE(m16_grenade_reload::prstDole);
  EXPECT_FLOAT_EQ(tiltAngle(), 0.25f);
  EXPECT_FLOAT_EQ(tiltRate(), 0.05f);
  clearRecords();
  secondFingerOnButton(6);
  d.seconds(0.6);
  EXPECT_TRUE(d.logged("DodajMoon"));
  EXPECT_EQ(sounds("Locked", kLauncherTrigger), 0) << "the press did nothing";
  EXPECT_EQ(sounds("Grenade_Launch"), 0);
  d.release();
  d.frame();
  EXPECT_FALSE(m16_grenade_reload::prstDole);
  EXPECT_FALSE(m16_grenade_reload::m16_grenade_reloaded) << "a touch without a swipe leaves it shut";
}

TEST_F(Breech, ButtonSevenOpensAndClosesItButWaitsOutALaunch) {
  tapButton(7);
  EXPECT_TRUE(m16_grenade_reload::m16_grenade_reloaded);
  EXPECT_EQ(sounds("Gun_Reload_Back", kBreech), 1);
  loadGrenade();
  clearRecords();
  tapButton(7);
  EXPECT_FALSE(m16_grenade_reload::m16_grenade_reloaded);
  EXPECT_EQ(sounds("Gun_Reload_Fwd", kBreech), 1) << "closed on a grenade";
  pull(kLauncherTrigger);
  d.seconds(0.1);
  tapButton(7);
  EXPECT_FALSE(m16_grenade_reload::m16_grenade_reloaded) << "not while the grenade is on its way";
  d.seconds(1.2);
  EXPECT_TRUE(exists(kGrenade)) << "the case is still in the breech";
  tapButton(7);
  EXPECT_TRUE(m16_grenade_reload::m16_grenade_reloaded);
}

TEST_F(Breech, OpenedAfterALaunchItThrowsTheCaseOutAndANewGrenadeIsLaid) {
  launchOne();
  d.seconds(3);
  ASSERT_TRUE(exists(kGrenade)) << "no new grenade while the case is in the breech";
  EXPECT_TRUE(shown(m16_grenade_reload::kShellPart));
  clearRecords();
  openBreech();
  d.seconds(0.15);
  EXPECT_EQ(plays("shell_out"), 0);
  EXPECT_FALSE(m16_grenade_trigger_script::fired);
  d.seconds(0.1);  // 0.2 s after the opening
  EXPECT_EQ(plays("shell_out", kGrenade), 1);
  EXPECT_FALSE(shown(m16_grenade_reload::kShellPart));
  EXPECT_EQ(sounds("Grenade_Fall"), 0);
  d.seconds(0.6);
  EXPECT_EQ(sounds("Grenade_Fall", kBreech), 1);
  // The case gone at the end of its clip, a new grenade lies by the gun at
  // once: the checks started every frame keep maturing.
  EXPECT_FALSE(touchable(kGrenade)) << "still the case";
  d.seconds(0.2);
  ASSERT_TRUE(exists(kGrenade));
  EXPECT_TRUE(touchable(kGrenade));
  EXPECT_TRUE(shown(kGrenade));
  EXPECT_EQ(interstitials(), 0);
}

TEST_F(Breech, OpenedAfterTheFourthLaunchItAsksForAnInterstitial) {
  for (int k = 0; k < 3; ++k) {
    launchOne();
    d.seconds(2.4);
    openBreech();
    d.seconds(3.5);
    ASSERT_TRUE(touchable(kGrenade));
  }
  launchOne();
  d.seconds(2.4);
  EXPECT_EQ(m16_grenade_trigger_script::P, 4);
  openBreech();
  d.seconds(0.15);
  EXPECT_EQ(interstitials(), 0);
  d.seconds(0.1);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(m16_grenade_trigger_script::P, 0);
}

}  // namespace
