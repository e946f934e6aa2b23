// The pump shotgun: the loose shell laid beside it and loaded by a tap or
// tool button 5, the tube's full rule, the pump worked by a touch, by tool
// button 2 and by a jerk of the phone, what each stroke throws out, the
// trigger's needs (the safety, the pump, the loading gate), the shake
// hints, the interstitial pacing, and its catalogue row worked end to end
// through the gun view.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/sprite.h"
#include "mechanism/shotgun/shotguntrigger.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "services/host_names.h"
#include "shell/main_init.h"
#include "tests/weapon_sets/sets_kit.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;

namespace {

constexpr const char* kPump = "sp_010_reload_part_right";
constexpr const char* kLeftPart = "sp_010_reload_part_left";
constexpr const char* kTrigger = "sp_010_trigger";
constexpr const char* kLock = "sp_010_lock";
constexpr const char* kShell = "sp_010_bullet(Clone)";
constexpr const char* kHint = "ShakeShotgun(Clone)";

struct PumpShotgun : ::testing::Test, kit::SetWeapon {
  void SetUp() override { show(); }
  // Shown, and open long enough for a new shell to follow each load.
  void show() {
    showSet("sp");
    d.seconds(1);
  }
  // A tap on the loose shell, then time for it to go in and the next one
  // to be laid.
  void load(int n = 1) {
    for (int k = 0; k < n; ++k) {
      touch(kShell);
      d.seconds(0.4);
    }
  }
  void pumpCycle() {
    touch(kPump);
    touch(kPump);
  }
  void safetyOff() { touch(kLock); }
  void pull(const std::string& trigger = kTrigger) {
    d.pressOn(trigger);
    d.seconds(0.3);
    d.release();
    d.frame();
  }
  bool shown(const std::string& sprite) {
    return d.require(sprite).RequireComponent<SpriteRenderer>().enabled();
  }
  int strokes() { return plays("sp_reload_part_right_back", kPump); }
};

TEST_F(PumpShotgun, EightLoadsFillTheTubeAndANinthIsRefused) {
  EXPECT_EQ(counter(), "0/8");
  load(8);
  EXPECT_EQ(counter(), "8/8");
  EXPECT_TRUE(spas_bullets::full_sp);
  EXPECT_EQ(sounds("Shells_In"), 8);
  clearRecords();
  load();
  EXPECT_EQ(counter(), "8/8");
  EXPECT_EQ(plays("sp_bullet_anim"), 0) << "the tap does nothing";
  EXPECT_NE(d.find(kShell), nullptr) << "the shell stays";
}

TEST_F(PumpShotgun, SevenLoadsAPumpCycleAndTwoMoreGiveNineAndAfterAShotEightTakeNoMore) {
  load(7);
  pumpCycle();
  EXPECT_TRUE(sp_reload_right_script::sp_OnceReloaded);
  load(2);
  EXPECT_EQ(counter(), "9/8");
  EXPECT_TRUE(spas_bullets::full_sp);
  safetyOff();
  pull();
  EXPECT_EQ(sounds("ShotgunShot"), 1);
  EXPECT_EQ(counter(), "8/8");
  EXPECT_TRUE(spas_bullets::full_sp) << "a shot since the view opened";
  load();
  EXPECT_EQ(counter(), "8/8");
  // The case goes out and nothing is fewer; a live shell thrown out is one
  // fewer, and the tube takes it again.
  pumpCycle();
  EXPECT_EQ(counter(), "8/8");
  touch(kPump);
  EXPECT_EQ(counter(), "7/8");
  EXPECT_FALSE(spas_bullets::full_sp);
  load();
  EXPECT_EQ(counter(), "8/8");
  EXPECT_TRUE(spas_bullets::full_sp);
}

TEST_F(PumpShotgun, ThePumpThrowsOutALiveShellOneFewerAndAfterAShotACaseAndNothingFewer) {
  load(3);
  pumpCycle();
  EXPECT_TRUE(shown("Metak11"));
  clearRecords();
  touch(kPump);
  EXPECT_EQ(counter(), "2/8") << "the live shell is lost";
  d.seconds(1.2);
  EXPECT_EQ(particles("Meci"), 1);
  EXPECT_EQ(particles("Caure"), 0);
  EXPECT_EQ(sounds("Bull_Fall", kTrigger), 1) << "heard falling by the trigger";
  EXPECT_TRUE(shown("Metak11")) << "shells remain";
  EXPECT_EQ(sounds("Gun_Reload_Back", kPump), 1);
  EXPECT_NEAR(tiltAngle(), 1.7f, 1e-5);
  touch(kPump);
  EXPECT_EQ(sounds("Gun_Reload_Fwd", kPump), 1);
  EXPECT_NEAR(tiltRate(), 0.11f, 1e-5);
  safetyOff();
  pull();
  EXPECT_EQ(counter(), "1/8");
  pumpCycle();
  d.seconds(1.2);
  EXPECT_EQ(counter(), "1/8") << "a case";
  EXPECT_EQ(particles("Caure"), 1);
  EXPECT_EQ(sounds("Shells_falls", kTrigger), 1);
  EXPECT_EQ(particles("Meci"), 1);
}

TEST_F(PumpShotgun, AfterTheLastShotTheNextBackStrokeThrowsTheCaseOutAndTheForwardOneLeavesItEmpty) {
  load(1);
  pumpCycle();
  safetyOff();
  pull();
  EXPECT_EQ(counter(), "0/8");
  EXPECT_FALSE(sp_reload_right_script::sp_OnceReloaded) << "the counter empties the chamber";
  touch(kPump);
  d.seconds(1.2);
  EXPECT_EQ(particles("Caure"), 1);
  EXPECT_FALSE(shown("Metak11"));
  touch(kPump);
  clearRecords();
  pull();
  EXPECT_EQ(sounds("ShotgunShot"), 0);
  EXPECT_EQ(sounds("Locked", kTrigger), 2) << "nothing chambered, the count 0";
  load();
  EXPECT_EQ(counter(), "1/8");
}

// Each unmet need clicks once a press: the shot already fired, the pump
// back, nothing chambered, the safety on, the gate open, no shells.
TEST_F(PumpShotgun, TheTriggerClicksOnceAPressForEachUnmetNeedAndFiresOnceAPumpCycle) {
  load(3);
  pumpCycle();
  pull();
  EXPECT_EQ(sounds("Locked", kTrigger), 1) << "the safety on";
  safetyOff();
  openGate();
  touch(kPump);
  clearRecords();
  d.pressOn(kTrigger);
  d.seconds(1);
  EXPECT_EQ(sounds("Locked", kTrigger), 2) << "the pump back, the gate open; once a press";
  d.release();
  d.frame();
  touch(kPump);
  closeGate();
  clearRecords();
  d.pressOn(kTrigger);
  d.seconds(1);
  d.release();
  d.frame();
  EXPECT_EQ(sounds("ShotgunShot"), 1) << "held, it fires once";
  EXPECT_EQ(sounds("Locked"), 0);
  EXPECT_EQ(plays("sp_recoil_back", "MasterParent"), 2);
  EXPECT_EQ(plays("sp_trigger_pull_off"), 2) << "released over a chambered shell, the safety off";
  clearRecords();
  pull();
  EXPECT_EQ(sounds("Locked", kTrigger), 1) << "already fired";
  pumpCycle();
  pull();
  EXPECT_EQ(sounds("ShotgunShot"), 1);
}

TEST_F(PumpShotgun, TheFirstStrokeAfterTheTenthShotAsksForTheInterstitialEvenWhenThePhoneFails) {
  safetyOff();
  load(8);
  pumpCycle();
  for (int shot = 0; shot < 8; ++shot) {
    pull();
    pumpCycle();
  }
  load(2);
  pumpCycle();
  pull();
  pumpCycle();
  pull();
  EXPECT_EQ(sp_trigger::P, 10);
  EXPECT_EQ(interstitials(), 0);
  d.host().fail(host_method::ShowInterstitial_NoAdmob);
  touch(kPump);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(sp_trigger::P, 0);
  EXPECT_TRUE(sp_reload_right_script::reload_part_back_sp) << "the stroke is made all the same";
  touch(kPump);
  EXPECT_EQ(interstitials(), 1);
}

// A jerk of the phone: its squared distance from the filtered reading of 3
// or more is one stroke, and no jerk makes another for 0.275 s; a touch
// still does.
TEST_F(PumpShotgun, AJerkOfThePhonePumpsOnceAndASecondWithinAQuarterSecondDoesNothing) {
  load(2);
  jerk(1.7f);
  EXPECT_EQ(strokes(), 0) << "too slight";
  jerk(1.8f);
  EXPECT_EQ(strokes(), 1);
  EXPECT_TRUE(sp_reload_right_script::reload_part_back_sp);
  EXPECT_TRUE(d.logged("Shake event detected at time "));
  d.seconds(0.2);
  jerk();
  EXPECT_EQ(strokes(), 1);
  EXPECT_TRUE(sp_reload_right_script::reload_part_back_sp);
  touch(kPump);
  EXPECT_EQ(strokes(), 2) << "a touch is no jerk";
  d.seconds(0.1);
  jerk();
  EXPECT_EQ(strokes(), 3);
  EXPECT_EQ(counter(), "1/8") << "the chambered shell thrown out";
}

TEST_F(PumpShotgun, UnderUnlimitedAmmunitionNeitherAShotNorAThrownOutShellLowersTheCount) {
  load(2);
  main_init::_unlimitAmmo = true;
  safetyOff();
  pumpCycle();
  pull();
  pumpCycle();
  touch(kPump);  // over a live shell
  d.seconds(1);
  EXPECT_EQ(counter(), "2/8");
  EXPECT_EQ(sounds("ShotgunShot"), 1);
  EXPECT_EQ(particles("Meci"), 1);
}

TEST_F(PumpShotgun, LeavingTheViewWithAFullTubeGivesAnEmptyGunThatTakesShells) {
  load(8);
  pumpCycle();
  touch(kPump);
  show();
  EXPECT_EQ(counter(), "0/8");
  EXPECT_FALSE(spas_bullets::full_sp);
  EXPECT_FALSE(sp_reload_right_script::sp_OnceReloaded);
  EXPECT_FALSE(sp_reload_right_script::reload_part_back_sp);
  load();
  EXPECT_EQ(counter(), "1/8");
}

// The safety tests its fire flag first: a showing begun with the safety
// off starts safe, and the first tap only says so again.
TEST_F(PumpShotgun, TheSafetyTogglesAndAfterAShowingWithItOffTheFirstTapPutsItOn) {
  EXPECT_TRUE(sp_lock::sp_locked);
  safetyOff();
  EXPECT_FALSE(sp_lock::sp_locked);
  EXPECT_TRUE(d.logged("sp_unlocked"));
  EXPECT_EQ(plays("sp_unlocked", kLock), 1);
  EXPECT_EQ(sounds("cock", kLock), 1);
  show();
  EXPECT_TRUE(sp_lock::sp_locked);
  EXPECT_TRUE(sp_lock::sp_fire);
  touch(kLock);
  EXPECT_TRUE(sp_lock::sp_locked);
  EXPECT_FALSE(sp_lock::sp_fire);
  EXPECT_EQ(plays("sp_locked", kLock), 1);
  touch(kLock);
  EXPECT_FALSE(sp_lock::sp_locked);
}

// The hint to shake the phone comes 0.3 s after each of the first two loads
// of a showing, one at a time; it is cleared 4.8 s after the pump wakes,
// and one shown later takes itself away after 4.4 s.
TEST_F(PumpShotgun, TheShakeHintFollowsTheFirstTwoLoadsAndIsGoneInTime) {
  touch(kShell);
  EXPECT_TRUE(d.logged("\t\t  brojac je 1"));
  EXPECT_EQ(d.find(kHint), nullptr);
  d.seconds(0.35);
  ASSERT_NE(d.find(kHint), nullptr);
  EXPECT_EQ(d.require(kHint).parent()->name(), "MasterParent");
  load();
  EXPECT_TRUE(d.logged("\t\t\tSTOP COR")) << "one hint at a time";
  d.seconds(3.2);  // past 4.8 s since the view opened
  EXPECT_EQ(d.find(kHint), nullptr);
  load();
  d.seconds(1);
  EXPECT_EQ(d.find(kHint), nullptr) << "two loads had their hints";

  show();
  d.seconds(4);
  touch(kShell);
  d.seconds(0.35);
  ASSERT_NE(d.find(kHint), nullptr);
  d.seconds(4.2);
  EXPECT_NE(d.find(kHint), nullptr);
  d.seconds(0.3);
  EXPECT_EQ(d.find(kHint), nullptr) << "it takes itself away";
}

// The loose shell: laid at its place by the screen's shape, laid again the
// frame after it is gone, and a load taken again once the next one lies.
TEST_F(PumpShotgun, TheLooseShellLiesBesideTheGunByTheScreensShape) {
  const glm::vec3 drag = d.require("MasterParent_drag").position();
  EXPECT_NEAR(d.require(kShell).position().x, drag.x - 5.26f, 1e-4);
  EXPECT_NEAR(d.require(kShell).position().y, drag.y - 1.78f, 1e-4);
  EXPECT_EQ(d.require(kShell).parent()->name(), "Spas");
  for (auto [width, x, y] : {std::tuple{1620, -5.26f, -1.78f}, {1440, -2.96f, -1.f}}) {  // 3:2 is wide
    d.setScreen(width, 1080);
    show();
    EXPECT_NEAR(d.require(kShell).position().x, drag.x + x, 1e-4) << width;
    EXPECT_NEAR(d.require(kShell).position().y, drag.y + y, 1e-4) << width;
  }
}

TEST_F(PumpShotgun, ANewShellIsLaidTheFrameAfterTheLoadedOneIsGoneAndTakesTheNextLoad) {
  touch(kShell);
  touch(kShell);
  EXPECT_EQ(counter(), "1/8") << "a load under way";
  int frames = 0;
  while (d.find(kShell) && frames < 120) {
    d.frame();
    ++frames;
  }
  ASSERT_EQ(d.find(kShell), nullptr) << "its clip removes it";
  d.frame();
  ASSERT_NE(d.find(kShell), nullptr) << "laid again in the next frame";
  EXPECT_NEAR(d.require(kShell).localScale().x, 1.f, 1e-5);
  touch(kShell);
  EXPECT_EQ(counter(), "2/8") << "well within a second of the last load";
}

TEST_F(PumpShotgun, ThePumpsLeftPartOnlyPlaysItsClipsUnderTheFinger) {
  d.pressOn(kLeftPart);
  d.frame();
  EXPECT_EQ(plays("sp_reload_part_left_back", kLeftPart), 1);
  d.release();
  d.frame();
  EXPECT_EQ(plays("sp_reload_part_left_fwd", kLeftPart), 1);
  EXPECT_FALSE(sp_reload_right_script::reload_part_back_sp);
  EXPECT_EQ(strokes(), 0);
}

// The catalogue row end to end: every shown tool button works its part.
struct PumpShotgunRow : PumpShotgun {
  void SetUp() override {
    start();
    showBound(19);
    d.seconds(1);
  }
};

TEST_F(PumpShotgunRow, ATubeFiredToEmptyWithThePumpWorkedByTouchButtonAndJerk) {
  ASSERT_EQ(weapon()->name(), "Spas12");
  for (int k = 0; k < 8; ++k) {
    if (k % 2)
      load();
    else {
      tapButton(5);  // the loose shell lying there now, through the part the button stays bound to
      d.seconds(0.4);
    }
  }
  EXPECT_EQ(counter(), "8/8");
  tapButton(3);
  EXPECT_FALSE(sp_lock::sp_locked);
  for (int shot = 0; shot < 8; ++shot) {
    switch (shot % 3) {
      case 0:
        pumpCycle();
        break;
      case 1:
        tapButton(2);
        tapButton(2);
        break;
      default:
        jerk();
        d.seconds(0.3);
        jerk();
    }
    pull(shot % 2 ? "btn_gun_meny_1" : kTrigger);
  }
  EXPECT_EQ(counter(), "0/8");
  EXPECT_EQ(sounds("ShotgunShot"), 8);
  EXPECT_EQ(particles("Meci"), 0) << "never a live shell thrown out";
}

// The gate's own interstitial check is for the shotgun set's guns: counts
// another gun left behind ask for nothing here.
TEST_F(PumpShotgunRow, ToolButtonFourWorksTheGateWhichAsksForNoInterstitialOfItsOwn) {
  shotguntrigger::P = 40;
  bulletsNo::max_bullets = 5;
  load(2);
  tapButton(3);
  tapButton(2);
  tapButton(2);
  tapButton(4);
  d.seconds(0.3);
  EXPECT_FALSE(sp_clip_button::sp_clip);
  EXPECT_EQ(interstitials(), 0);
  pull("btn_gun_meny_1");
  EXPECT_EQ(sounds("ShotgunShot"), 0) << "the gate open";
  tapButton(4);
  d.seconds(0.3);
  EXPECT_TRUE(sp_clip_button::sp_clip);
  pull("btn_gun_meny_1");
  EXPECT_EQ(sounds("ShotgunShot"), 1);
}

}  // namespace
