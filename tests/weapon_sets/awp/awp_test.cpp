// The bolt-action sniper: each touch on the bolt one stroke, a shot a bolt
// cycle, what a back stroke throws out, the first frame's dry clicks, and
// its catalogue row worked end to end through the gun view.
#include <gtest/gtest.h>

#include <functional>

#include "content/weapons/weapons.h"
#include "tests/weapon_sets/sets_kit.h"

using namespace eng;

namespace {

constexpr const char* kBolt = "awp_013_reload_part";
constexpr const char* kTrigger = "awp_013_trigger";
constexpr const char* kMagazine = "awp_013_clip_full";

struct Sniper : ::testing::Test, kit::SetWeapon {
  void SetUp() override { showSet("awp"); }
  void boltCycle() {
    touch(kBolt);  // back
    touch(kBolt);  // forward
  }
  // A press on the trigger held a moment, then the release.
  void pull(const std::string& trigger = kTrigger) {
    d.pressOn(trigger);
    d.seconds(0.3);
    d.release();
    d.frame();
  }
};

TEST_F(Sniper, FiveShotsWithABoltCycleBetweenEachEmptyItAndTheLastCaseGoesOutOnTheNextStroke) {
  touch(kMagazine);
  EXPECT_EQ(counter(), "5/5");
  boltCycle();
  EXPECT_TRUE(awp_reload::awp_Once_Reloaded);
  EXPECT_TRUE(mech::spriteShown(&d.require("BulletSprite"))) << "a cartridge in sight";
  for (int left = 4; left >= 0; --left) {
    pull();
    EXPECT_EQ(counter(), std::to_string(left) + "/5");
    EXPECT_TRUE(awp_trigger::awp_clicked) << "fired, the bolt not yet worked";
    boltCycle();
    d.seconds(1.3);
  }
  EXPECT_EQ(sounds("SniperShot"), 5);
  EXPECT_EQ(particles("Caure"), 5) << "a case for every shot";
  EXPECT_EQ(effectPlays("SniperC"), 5);
  EXPECT_EQ(sounds("Shells_falls", kBolt), 5);
  EXPECT_EQ(particles("Meci"), 0) << "no live cartridge lost";
  EXPECT_FALSE(awp_reload::awp_Once_Reloaded) << "the empty magazine leaves the chamber empty";
  EXPECT_FALSE(mech::spriteShown(&d.require("BulletSprite")));
  clearRecords();
  pull();
  EXPECT_EQ(sounds("SniperShot"), 0);
  EXPECT_EQ(sounds("Locked"), 2) << "nothing chambered, the count 0";
}

TEST_F(Sniper, ABackStrokeOverALiveCartridgeThrowsItOutAndTheForwardStrokeChambersTheNext) {
  touch(kMagazine);
  boltCycle();
  touch(kBolt);
  EXPECT_EQ(counter(), "4/5") << "the cartridge is lost";
  EXPECT_EQ(particles("Meci"), 0) << "it flies 0.4 s later";
  d.seconds(0.45);
  EXPECT_EQ(particles("Meci"), 1);
  EXPECT_EQ(sounds("Bull_Fall", kBolt), 0);
  d.seconds(0.5);
  EXPECT_EQ(sounds("Bull_Fall", kBolt), 1) << "heard falling 0.9 s after the stroke";
  touch(kBolt);
  pull();
  EXPECT_EQ(counter(), "3/5");
  EXPECT_EQ(plays("awp_recoil_back", "MasterParent"), 2) << "the kick and its return";
}

TEST_F(Sniper, AChamberedCartridgeStillFiresWithTheMagazineOut) {
  touch(kMagazine);
  boltCycle();
  touch(kMagazine);
  EXPECT_EQ(counter(), "1/5");
  pull();
  EXPECT_EQ(sounds("SniperShot"), 1);
  EXPECT_EQ(counter(), "0/5");
  // A fired case is no cartridge: out with the magazine, in with a full one.
  touch(kMagazine);
  touch(kMagazine);
  touch(kMagazine);
  EXPECT_EQ(counter(), "5/5");
}

TEST_F(Sniper, TheFirstFrameOfAPressClicksOnceForEachUnmetNeed) {
  struct Case {
    const char* state;
    std::function<void(Sniper&)> make;
    int clicks;
  };
  const Case cases[] = {
      {"bolt forward, magazine out, empty: nothing chambered, magazine out, count 0", [](Sniper&) {}, 3},
      {"fired and not worked: nothing chambered, already fired",
       [](Sniper& s) {
         s.touch(kMagazine);
         s.boltCycle();
         s.pull();
       },
       2},
      {"bolt back over a full magazine: nothing chambered, bolt back",
       [](Sniper& s) {
         s.touch(kMagazine);
         s.touch(kBolt);
       },
       2},
  };
  for (const Case& c : cases) {
    showAgain("awp");
    c.make(*this);
    clearRecords();
    pull();
    EXPECT_EQ(sounds("Locked", kTrigger), c.clicks) << c.state;
    EXPECT_EQ(plays("awp_trigger_pull_up"), c.clicks) << c.state;
    EXPECT_EQ(sounds("SniperShot"), 0) << c.state;
  }
}

TEST_F(Sniper, TheReleaseClipPlaysTwiceWithTheBoltForward) {
  pull();
  EXPECT_EQ(plays("awp_trigger_pull_off"), 2);
  touch(kBolt);
  clearRecords();
  pull();
  EXPECT_EQ(plays("awp_trigger_pull_off"), 1) << "the bolt is back";
}

TEST_F(Sniper, UnderUnlimitedAmmunitionNeitherAShotNorALostCartridgeLowersTheCount) {
  touch(kMagazine);
  main_init::_unlimitAmmo = true;
  boltCycle();
  pull();
  boltCycle();
  touch(kBolt);  // over a live cartridge
  d.seconds(1);
  EXPECT_EQ(counter(), "5/5");
  EXPECT_EQ(sounds("SniperShot"), 1);
  EXPECT_EQ(particles("Meci"), 1);
}

TEST_F(Sniper, EachShowingStartsWithTheBoltForwardAndNothingCounted) {
  touch(kMagazine);
  touch(kBolt);
  pull();
  EXPECT_TRUE(awp_reload::reload_part_back);
  showAgain("awp");
  EXPECT_FALSE(awp_reload::reload_part_back);
  EXPECT_FALSE(awp_trigger::awp_clicked);
  EXPECT_EQ(awp_trigger::P, 0);
  EXPECT_EQ(counter(), "0/5");
}

// The catalogue row: four magazines fired through the gun view by touch and
// by the fire button, the bolt worked by touch (its tool button answers
// nothing), then the interstitial at the next removal.
struct SniperRow : ::testing::Test, kit::SetWeapon {};

TEST_F(SniperRow, FourMagazinesFiredToEmptyThenTheInterstitialAtTheNextRemoval) {
  start();
  showBound(12);
  ASSERT_EQ(weapon()->name(), "AWP");
  for (int magazine = 0; magazine < 4; ++magazine) {
    if (magazine > 0) touch(kMagazine);  // out, empty
    touch(kMagazine);
    EXPECT_EQ(counter(), "5/5");
    for (int shot = 0; shot < 5; ++shot) {
      touch(kBolt);
      touch(kBolt);
      d.pressOn(magazine % 2 ? "btn_gun_meny_1" : kTrigger);
      d.seconds(0.2);
      d.release();
      d.frame();
    }
    EXPECT_EQ(counter(), "0/5") << "magazine " << magazine;
  }
  tapButton(2);
  EXPECT_TRUE(d.logged("ReloadBack")) << "the bolt answers no tool button";
  EXPECT_FALSE(awp_reload::reload_part_back);
  EXPECT_EQ(sounds("SniperShot"), 20);
  EXPECT_EQ(interstitials(), 0);
  touch(kMagazine);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(awp_trigger::P, 0);
}

}  // namespace
