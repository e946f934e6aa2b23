// Set B's belt-fed trigger: on the water-cooled gun of catalogue row 6 (its
// dragged handle) and on a gun worked by a tap-operated bolt.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

// A fixture that shows a set B gun, puts in its box, charges it and holds the fire button for a
// set number of frames, after which the tests read sounds, effects, animations and static flags.
// The trigger, the box and both charging parts share state through static members, so a test can
// write a flag or a shot count directly and see the trigger obey it.
struct SetBBelt : kit::MachineGunTest {
  mg_gatlingtrigger& trigger() { return d.require("trigger").RequireComponent<mg_gatlingtrigger>(); }
  void setCount(int n) { d.require("gui_bullets").RequireComponent<mg_bulletsNo>().set_bulets(n); }
  // The box in and the gun charged by button 2; its safety is off from the start.
  void ready() {
    showMachineGun("MG8");
    // At 60 frames a second 0.12 s is 7.2 frames, so shots come 8 frames apart: a 60-frame hold
    // fires on frames 0, 8 and so on to 56, which makes 8.
    trigger().fireRate = 0.12f;
    insertBox();
    charge();
  }
  // The last round of the belt, past the rate gate.
  void lastRound() {
    setCount(1);
    d.seconds(0.2);
    // Cleared after the wait, so that what is counted later comes from this one shot.
    clearRecords();
    holdFire(1);
  }
};

TEST_F(SetBBelt, OnSemiAutomaticAPressMakesOneAttemptHowEverLongItIsHeld) {
  ready();
  holdFire(60);
  EXPECT_EQ(shots(), 8) << "a selector's firing position fires every step";
  kalasLock::semi = true;
  holdFire(60);
  // The records run on through the test: 8 automatic shots, then one for each hold.
  EXPECT_EQ(shots(), 9);
  holdFire(60);
  EXPECT_EQ(shots(), 10);
  mg_swipeHoriz::locked = true;
  holdFire(60);
  EXPECT_EQ(shots(), 10) << "the safety on stops it";
  EXPECT_EQ(clicks(), 1);
}

TEST_F(SetBBelt, TheLastRoundOfFourBeltsAsksForAnInterstitialAMomentLater) {
  ready();
  // The next shot makes this 400, four belts of 100.
  mg_gatlingtrigger::P = 399;
  lastRound();
  EXPECT_EQ(counter(), "0/100");
  EXPECT_FALSE(mg_clip_script::clip) << "the empty box drops";
  EXPECT_FALSE(mg_gizmo::OnceReloaded);
  d.seconds(0.7);
  EXPECT_EQ(interstitials(), 0);
  d.seconds(0.1);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(mg_gatlingtrigger::P, 0);
  EXPECT_EQ(beltRoundsShown(), 50);
}

TEST(SetBBeltSmoke, TheBarrelSmokesOnlyAfterTwoBeltsSinceTheLastSmoke) {
  // One shot later these are 199 and 200, either side of the limit.
  for (int before : {198, 199}) {
    SCOPED_TRACE(before);
    // A fixture is abstract until it has a TestBody; building one here gives each count a fresh
    // gun.
    struct : SetBBelt {
      void TestBody() override {}
    } g;
    g.ready();
    g.trigger().bulFired = before;
    g.lastRound();
    const bool smokes = before + 1 >= 200;
    EXPECT_EQ(g.effectPlays("smoke"), smokes ? 1 : 0);
    g.d.seconds(1.1);
    EXPECT_EQ(g.sounds("SmokedBarrel"), smokes ? 1 : 0);
    EXPECT_EQ(g.trigger().bulFired, smokes ? 0 : before + 1);
  }
}

TEST_F(SetBBelt, AGunChargedByItsTapBoltFiresWithoutADryClickAndCyclesIt) {
  showMachineGun("TapBoltBelt");
  EXPECT_EQ(beltRoundsShown(), 40) << "a short belt";
  insertBox();
  // The first tap takes the bolt back; the second sends it forward, which charges the gun because
  // the box is in.
  tapPart("rel_button");
  tapPart("rel_button");
  ASSERT_TRUE(reload_script::OnceReloaded);
  clearRecords();
  holdFire(9);
  EXPECT_EQ(shots(), 2);
  EXPECT_EQ(clicks(), 0) << "the dragged handle's flag is not needed";
  d.seconds(0.1);
  int fastReturns = 0;
  for (const auto& p : d.engine().need<eng::AnimationModule>().plays())
    if (p.object == "rel_button" && p.name == "rel_part_back" && p.speed == -2.8f) ++fastReturns;
  EXPECT_EQ(fastReturns, 2) << "each shot cycles the bolt";
}

}  // namespace
