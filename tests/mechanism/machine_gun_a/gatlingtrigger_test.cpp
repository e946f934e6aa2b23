// Set A's belt-fed trigger on the 100-round gun of catalogue row 26: its pace,
// the belt hanging from the gun, the last round, the dry clicks and the one
// lever position it fires in.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/gatlingtrigger.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/swipe_horiz_mg.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

// Each test shows the gun itself, because one of them needs the unlimited variant in place of the
// usual one.
struct SetABelt : kit::MachineGunTest {
  gatlingtrigger& trigger() { return d.require("trigger").RequireComponent<gatlingtrigger>(); }
  void show() {
    showMachineGun("MachineGunM84");
    trigger().fireRate = 0.12f;  // a shot every 8 frames
  }
  // A belt in, the cover closed, charged by button 2 and the lever swiped off safe.
  void ready() {
    // The belt goes in before the handle is worked, since charging needs a round to chamber. The
    // swipe to the left brings the lever to its firing position.
    loadBelt();
    charge();
    swipe("lock", {-90, 0});
    d.frame();
  }
};

TEST_F(SetABelt, HeldItFiresEveryEighthFrameAndTheBeltShortensOnlyBelowFifty) {
  show();
  ready();
  ASSERT_EQ(counter(), "100/100");
  ASSERT_EQ(beltRoundsShown(), 50);
  holdFire(60);
  // The first shot falls on frame 1 and the next ones on 9, 17 and so on up to 57, which makes
  // eight in 60 frames and leaves 92.
  EXPECT_EQ(shots(), 8);
  EXPECT_EQ(counter(), "92/100");
  EXPECT_EQ(beltRoundsShown(), 50) << "a belt of 50 or more hangs full";
  fireUntil("45/100");
  releaseButton();
  EXPECT_EQ(beltRoundsShown(), 45);
  EXPECT_TRUE(beltShown(45));
  EXPECT_FALSE(beltShown(46)) << "the belt shortens from its far end";
  // P counts the shots fired: 100 less the 45 left.
  EXPECT_EQ(gatlingtrigger::P, 55);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(SetABelt, TheLastRoundDropsTheBoxRedrawsTheBeltAndSmokesTheBarrel) {
  show();
  ready();
  fireUntil("1/100");
  releaseButton();
  d.seconds(0.2);  // past the rate gate
  clearRecords();
  // A single frame of fire is one shot, so everything checked next comes from the last round
  // alone.
  holdFire(1);
  EXPECT_EQ(counter(), "0/100");
  EXPECT_EQ(plays("clip_down", "clip"), 1) << "the empty box drops";
  EXPECT_FALSE(clip_script_MG::clip);
  EXPECT_EQ(beltRoundsShown(), 0);
  EXPECT_FALSE(gizmo_MG::OnceReloaded) << "a new belt must be charged again";
  EXPECT_EQ(effectPlays("smoke"), 1);
  // The two waits, 0.7 s and then 0.1 s, stand on either side of the moment the new belt is drawn.
  d.seconds(0.7);
  EXPECT_EQ(beltRoundsShown(), 0);
  EXPECT_EQ(sounds("SmokedBarrel"), 0);
  d.seconds(0.1);
  EXPECT_EQ(beltRoundsShown(), 50) << "a new belt is drawn 0.75 s later";
  d.seconds(0.25);
  EXPECT_EQ(sounds("SmokedBarrel"), 1) << "the barrel hisses a second after";
  holdFire(20);
  // The one shot is the last round fired above, as the records were not cleared since.
  EXPECT_EQ(shots(), 1) << "an empty gun only clicks";
  // The cover is closed and the lever off safe, so only three of the five conditions are unmet.
  EXPECT_EQ(clicks(), 3) << "not charged, no belt, no rounds";
}

TEST_F(SetABelt, AnEmptyUnchargedGunOnSafeWithTheCoverOpenClicksFiveTimesInOneStep) {
  show();
  tapButton(3);  // the cover open
  clearRecords();
  pressButton(1);
  // The five are the lever on safe, the open cover, no charge, no belt and no rounds.
  EXPECT_EQ(clicks(), 5) << "one click for each unmet condition, on the first step";
  EXPECT_EQ(plays("trigger_back", "trigger"), 1);
  d.frames(30);
  releaseButton();
  EXPECT_EQ(clicks(), 5) << "holding on clicks no more";
  EXPECT_EQ(shots(), 0);
}

TEST_F(SetABelt, OnlyTheLeversFirstFiringPositionFires) {
  struct Case {
    bool locked, firstPosition, fullAuto;
    int shots;
    int clicks;
  };
  show();
  ready();
  // On safe the trigger clicks once, as all else is ready. Off safe but without the first position
  // it neither fires nor clicks. With it, 30 frames hold shots on frames 1, 9, 17 and 25, whatever
  // the full-auto flag says.
  for (const Case c : {Case{true, false, false, 0, 1}, Case{false, false, true, 0, 0},
                       Case{false, true, false, 4, 0}, Case{false, true, true, 4, 0}}) {
    swipeHoriz_MG::locked = c.locked;
    swipeHoriz_MG::auto_ = c.firstPosition;
    swipeHoriz_MG::fAutob = c.fullAuto;
    clearRecords();
    holdFire(30);
    SCOPED_TRACE(testing::Message() << c.locked << c.firstPosition << c.fullAuto);
    EXPECT_EQ(plays("trigger_back", "trigger"), 1) << "the trigger moves";
    EXPECT_EQ(shots(), c.shots);
    EXPECT_EQ(clicks(), c.clicks);
  }
}

TEST_F(SetABelt, UnlimitedRoundsNeverLowerTheCountButEveryShotCounts) {
  showUnlimited("MachineGunM84");
  // The rate is set again because this gun is shown without show().
  trigger().fireRate = 0.12f;
  ready();
  holdFire(120);
  // One shot in every 8 frames makes 15 in 120, and P follows them although the counter stands
  // still.
  EXPECT_EQ(shots(), 15);
  EXPECT_EQ(counter(), "100/100");
  EXPECT_EQ(beltRoundsShown(), 50);
  EXPECT_EQ(gatlingtrigger::P, 15);
  EXPECT_EQ(plays("clip_down", "clip"), 0);
}

}  // namespace
