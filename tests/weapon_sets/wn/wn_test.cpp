// The lever-action rifle: the loose cartridge laid beside it and loaded by a
// tap or tool button 5, the tube's full rule, each touch on the lever one
// stroke, the hammer, the interstitial pacing, and its catalogue row worked
// end to end through the gun view.
#include <gtest/gtest.h>

#include "content/weapons/weapons.h"
#include "tests/weapon_sets/sets_kit.h"

using namespace eng;

namespace {

constexpr const char* kLever = "wn_015_reload_part_main";
constexpr const char* kTrigger = "wn_015_trigger";
constexpr const char* kHammer = "wn_015_back_trigger";
constexpr const char* kCartridge = "wn_015_bullet(Clone)";

struct LeverRifle : ::testing::Test, kit::SetWeapon {
  void SetUp() override { show(); }
  // Shown, and open long enough for a new cartridge to follow each load.
  void show() {
    showSet("wn");
    d.seconds(1.2);
  }
  // A tap on the loose cartridge, then time for it to go in and the next
  // one to be laid.
  void load(int n = 1) {
    for (int k = 0; k < n; ++k) {
      touch(kCartridge);
      d.seconds(0.6);
    }
  }
  void leverCycle() {
    touch(kLever);
    touch(kLever);
  }
  void pull(const std::string& trigger = kTrigger) {
    d.pressOn(trigger);
    d.seconds(0.3);
    d.release();
    d.frame();
  }
};

TEST_F(LeverRifle, FiveLoadsFillTheTubeAndASixthIsRefused) {
  EXPECT_EQ(counter(), "0/5");
  load(5);
  EXPECT_EQ(counter(), "5/5");
  EXPECT_TRUE(winchester_bullets::full_wn);
  EXPECT_EQ(sounds("Shells_In"), 5);
  clearRecords();
  load();
  EXPECT_EQ(counter(), "5/5");
  EXPECT_EQ(plays("wn_bullet_anim"), 0) << "the tap does nothing";
  EXPECT_NE(d.find(kCartridge), nullptr) << "the cartridge stays";
}

TEST_F(LeverRifle, FourLoadsALeverCycleThenTwoMoreLoadsGiveSix) {
  load(4);
  leverCycle();
  EXPECT_TRUE(wn_reload_part::wn_OnceReloaded);
  load(2);
  EXPECT_EQ(counter(), "6/5");
  EXPECT_TRUE(winchester_bullets::full_wn);
  load();
  EXPECT_EQ(counter(), "6/5");
  // The lever throws the chambered cartridge out and leaves the chamber
  // marked loaded: five, with room for one more...
  touch(kLever);
  EXPECT_EQ(counter(), "5/5");
  EXPECT_FALSE(winchester_bullets::full_wn);
  // ...until the trigger is released over that chamber.
  pull();
  EXPECT_EQ(sounds("GunShot"), 0) << "the lever is open";
  EXPECT_TRUE(wn_trigger::shooted);
  EXPECT_TRUE(winchester_bullets::full_wn);
  load();
  EXPECT_EQ(counter(), "5/5");
}

TEST_F(LeverRifle, TheLeverThrowsOutALiveCartridgeOneFewerAndAfterAShotACaseAndNothingFewer) {
  load(3);
  leverCycle();
  touch(kLever);
  EXPECT_EQ(counter(), "2/5") << "the live cartridge is lost";
  d.seconds(1.2);
  EXPECT_EQ(particles("Meci"), 1);
  EXPECT_EQ(sounds("Bull_Fall", kLever), 1);
  EXPECT_TRUE(d.logged("Meci"));
  touch(kLever);
  pull();
  EXPECT_EQ(counter(), "1/5");
  leverCycle();
  d.seconds(1.2);
  EXPECT_EQ(counter(), "1/5") << "a case";
  EXPECT_EQ(particles("Caure"), 1);
  EXPECT_EQ(effectPlays("SniperC"), 1);
  EXPECT_EQ(sounds("Shells_falls", kLever), 1);
  EXPECT_EQ(particles("Meci"), 1);
}

TEST_F(LeverRifle, AfterTheLastShotTheTubeTakesCartridgesAgainAndTheNextStrokeThrowsTheCaseOut) {
  load(1);
  leverCycle();
  pull();
  EXPECT_EQ(counter(), "0/5");
  EXPECT_FALSE(winchester_bullets::full_wn);
  EXPECT_FALSE(wn_reload_part::wn_OnceReloaded);
  touch(kLever);
  d.seconds(1.2);
  EXPECT_EQ(particles("Caure"), 1);
  touch(kLever);
  clearRecords();
  pull();
  EXPECT_EQ(sounds("GunShot"), 0);
  EXPECT_EQ(sounds("Locked", kTrigger), 2) << "nothing chambered, the count 0";
  load(1);
  EXPECT_EQ(counter(), "1/5");
}

TEST_F(LeverRifle, TheTriggerFiresOnceALeverCycleAndClicksForWhatIsMissing) {
  load(3);
  pull();
  EXPECT_EQ(sounds("Locked", kTrigger), 1) << "nothing chambered";
  leverCycle();
  clearRecords();
  d.pressOn(kTrigger);
  d.seconds(1);
  d.release();
  d.frame();
  EXPECT_EQ(sounds("GunShot"), 1) << "held, it fires once";
  EXPECT_EQ(sounds("Locked"), 0);
  EXPECT_EQ(plays("wn_recoil_back", "MasterParent"), 2);
  clearRecords();
  pull();
  EXPECT_EQ(sounds("Locked", kTrigger), 2) << "nothing chambered, already fired";
  leverCycle();
  touch(kLever);  // open again, over a live cartridge
  clearRecords();
  pull();
  EXPECT_EQ(sounds("GunShot"), 0) << "the lever is open";
  EXPECT_EQ(sounds("Locked", kTrigger), 0) << "an open lever is no dry click of its own";
  EXPECT_EQ(plays("wn_trigger_pull_off"), 2) << "released over a chambered cartridge";
}

TEST_F(LeverRifle, AShotWithTheHammerLoweredByHandFiresAndTheNextBackStrokeCocksIt) {
  load(2);
  leverCycle();
  EXPECT_TRUE(wn_back_trigger::wn_b_trigger) << "the back stroke cocked it";
  touch(kHammer);
  EXPECT_FALSE(wn_back_trigger::wn_b_trigger);
  EXPECT_EQ(plays("wn_back_trigger_pull_off"), 1);
  EXPECT_EQ(sounds("cock", kHammer), 1);
  pull();
  EXPECT_EQ(sounds("GunShot"), 1);
  EXPECT_FALSE(wn_back_trigger::wn_b_trigger) << "the trigger leaves the hammer alone";
  touch(kLever);
  EXPECT_TRUE(wn_back_trigger::wn_b_trigger);
  EXPECT_EQ(plays("wn_back_trigger_pull_up"), 2);
  // The hammer stays cocked from one showing to the next.
  show();
  EXPECT_TRUE(wn_back_trigger::wn_b_trigger);
}

TEST_F(LeverRifle, TheTwentiethShotMakesTheNextBackStrokeAskForTheInterstitial) {
  for (int tube = 0; tube < 4; ++tube) {
    load(5);
    for (int shot = 0; shot < 5; ++shot) {
      leverCycle();
      pull();
    }
  }
  EXPECT_EQ(wn_trigger::P, 20);
  EXPECT_EQ(interstitials(), 0);
  touch(kLever);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(wn_trigger::P, 0);
  touch(kLever);
  touch(kLever);
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(LeverRifle, LeavingTheViewWithAFullTubeGivesAnEmptyRifleThatTakesCartridges) {
  load(5);
  leverCycle();
  show();
  EXPECT_EQ(counter(), "0/5");
  EXPECT_FALSE(winchester_bullets::full_wn);
  EXPECT_FALSE(wn_reload_part::wn_OnceReloaded);
  EXPECT_FALSE(wn_reload_part::reload_part_back);
  load();
  EXPECT_EQ(counter(), "1/5");
}

// The loose cartridge: laid at its place by the screen's shape, loaded once
// a tenth of a second at most, laid again the frame after it is gone, and
// loaded through tool button 5 too.
TEST_F(LeverRifle, TheLooseCartridgeLiesBesideTheGunByTheScreensShape) {
  const glm::vec3 drag = d.require("MasterParent_drag").position();
  EXPECT_NEAR(d.require(kCartridge).position().x, drag.x - 1.68f, 1e-4);
  EXPECT_NEAR(d.require(kCartridge).position().y, drag.y - 1.07f, 1e-4);
  EXPECT_EQ(d.require(kCartridge).parent()->name(), "Winchester");
  for (auto [width, x] : {std::pair{1620, -1.68f}, {1440, -0.94f}}) {  // 3:2 is wide
    d.setScreen(width, 1080);
    show();
    EXPECT_NEAR(d.require(kCartridge).position().x, drag.x + x, 1e-4) << width;
  }
}

TEST_F(LeverRifle, ANewCartridgeIsLaidTheFrameAfterTheLoadedOneIsGone) {
  touch(kCartridge);
  int frames = 0;
  while (d.find(kCartridge) && frames < 120) {
    d.frame();
    ++frames;
  }
  ASSERT_EQ(d.find(kCartridge), nullptr) << "its clip removes it";
  d.frame();
  ASSERT_NE(d.find(kCartridge), nullptr) << "laid again in the next frame";
  EXPECT_NEAR(d.require(kCartridge).localScale().x, 1.f, 1e-5);
}

TEST_F(LeverRifle, ASecondTapWithinATenthOfASecondIsRefusedButNotAfter) {
  touch(kCartridge);
  touch(kCartridge);
  EXPECT_EQ(counter(), "1/5") << "1/30 s later";
  d.frames(5);
  touch(kCartridge);
  EXPECT_EQ(counter(), "2/5") << "the same cartridge, while its clip runs";
}

// The catalogue row end to end: loaded by touch and by the button, fired
// to empty by touch and by the fire button, four tubes and the interstitial.
struct LeverRifleRow : LeverRifle {
  void SetUp() override {
    start();
    showBound(22);
    d.seconds(1.2);
  }
};

TEST_F(LeverRifleRow, FourTubesFiredToEmptyByTouchAndByTheFireButton) {
  ASSERT_EQ(weapon()->name(), "Winchester");
  for (int tube = 0; tube < 4; ++tube) {
    load(5);
    EXPECT_EQ(counter(), "5/5");
    for (int shot = 0; shot < 5; ++shot) {
      leverCycle();
      pull(tube % 2 ? "btn_gun_meny_1" : kTrigger);
    }
    EXPECT_EQ(counter(), "0/5") << "tube " << tube;
  }
  EXPECT_EQ(sounds("GunShot"), 20);
  tapButton(2);
  EXPECT_TRUE(d.logged("ReloadBack")) << "the lever answers no tool button";
  EXPECT_EQ(interstitials(), 0);
  touch(kLever);
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(LeverRifleRow, ToolButtonFiveLoadsTheCartridgeLyingBesideTheGun) {
  for (int k = 0; k < 3; ++k) {
    tapButton(5);
    d.seconds(0.6);
  }
  EXPECT_EQ(counter(), "3/5");
  EXPECT_EQ(sounds("Shells_In"), 3);
}

}  // namespace
