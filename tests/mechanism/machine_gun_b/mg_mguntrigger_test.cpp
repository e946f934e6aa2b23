// Set B's box-magazine trigger on the gun of catalogue row 3 (a safety and a
// three-position selector) and on a gun with a see-through box.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/mg_mguntrigger.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "mechanism/machine_gun_b/set_b_utilities.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

// A fixture for the box-fed trigger, which listens to two independent selectors, mg_swipeHoriz and
// kalasLock, through their static flags. Tests move these with button 3 and with swipes on
// "Kocnica", or write them directly, then count shots and clicks over a hold. At the rate set in
// ready() a 30-frame hold fires on frames 0, 8, 16 and 24, four shots.
struct SetBBoxTrigger : kit::MachineGunTest {
  mg_mguntrigger& trigger() { return d.require("trigger").RequireComponent<mg_mguntrigger>(); }
  void setCount(int n) { d.require("gui_bullets").RequireComponent<mg_bulletsNo>().set_bulets(n); }
  void ready(const std::string& gun = "Type99") {
    showMachineGun(gun);
    trigger().fireRate = 0.12f;
    insertBox();
    charge();
  }
  // One position a call: from safe to automatic, and from there to semi-automatic.
  void selectorDown() {
    swipe("Kocnica", {0, -90});
    d.frame();
  }
};

TEST_F(SetBBoxTrigger, BothSelectorsOnSafeClickTwiceAndEitherOneOffFires) {
  ready();
  ASSERT_TRUE(mg_swipeHoriz::locked && kalasLock::locked);
  holdFire(30);
  EXPECT_EQ(clicks(), 2) << "one click a locked selector";
  EXPECT_EQ(shots(), 0);
  tapButton(3);  // the safety off, the selector still on safe
  holdFire(30);
  EXPECT_EQ(shots(), 4);
  // Two clicks from the first hold and one more from the selector still on safe, which does not
  // stop the shots.
  EXPECT_EQ(clicks(), 3);
  tapButton(3);
  d.seconds(0.3);
  selectorDown();  // the selector on automatic, the safety on again
  ASSERT_TRUE(mg_swipeHoriz::locked && kalasLock::auto_);
  holdFire(30);
  EXPECT_EQ(shots(), 8);
  // Two holds of four shots each leave 22 of the 30 rounds.
  EXPECT_EQ(counter(), "22/30");
}

TEST_F(SetBBoxTrigger, OnSemiAutomaticAHoldFiresOnce) {
  ready();
  selectorDown();
  selectorDown();
  ASSERT_TRUE(kalasLock::semi);
  holdFire(60);
  holdFire(60);
  EXPECT_EQ(shots(), 2);
}

TEST_F(SetBBoxTrigger, WithoutAFiringPositionTheTriggerMovesAndNeverFires) {
  ready();
  // With all five flags false neither selector is in any position, not even on safe, so there is
  // no click either.
  mg_swipeHoriz::locked = mg_swipeHoriz::auto_ = false;
  kalasLock::locked = kalasLock::auto_ = kalasLock::semi = false;
  clearRecords();
  holdFire(30);
  EXPECT_GE(plays("trigger_back", "trigger"), 1);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(clicks(), 0);
  trigger().lockFree = true;
  holdFire(30);
  EXPECT_EQ(shots(), 4) << "a trigger made to fire without a selector";
}

TEST_F(SetBBoxTrigger, AFingerOnTheGunKeepsItSilentEvenUnzoomed) {
  ready();
  tapButton(3);
  const glm::vec3 home = weapon()->position();
  // The receiver behind the handle, where no other part lies.
  d.press(d.screenPointOf("Body") + glm::vec2(-60, 0), 0);
  d.frame();
  ASSERT_TRUE(_drag::pDole);
  d.move(d.screenPointOf("Body") + glm::vec2(60, 0), 0);
  // Finger 1 works the fire button while finger 0 still rests on the gun.
  d.press(at(button(1)), 1);
  d.frames(20);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(weapon()->position(), home) << "not zoomed: the gun stays";
  d.release(1);
  d.release(0);
  d.frame();
  EXPECT_FALSE(_drag::pDole);
  holdFire(10);
  EXPECT_EQ(shots(), 2) << "let go, it fires";
}

TEST_F(SetBBoxTrigger, WithUnlimitedRoundsTheLastRoundStillEmptiesTheGun) {
  showUnlimited("Type99");
  insertBox();
  charge();
  tapButton(3);
  // Even with unlimited rounds, the shot from a count of 1 must bring the counter to 0 and clear
  // the charged flag.
  setCount(1);
  holdFire(1);
  EXPECT_EQ(counter(), "0/30");
  EXPECT_FALSE(mg_gizmo::OnceReloaded);
}

TEST_F(SetBBoxTrigger, ASeeThroughBoxShowsItsLastFourRounds) {
  ready("SeeThroughBox");
  tapButton(3);
  auto shown = [&](int k) { return spriteShown("MetakT" + std::to_string(k)); };
  setCount(4);
  d.seconds(0.2);
  // Three rounds are left, so sprite 4 goes and sprite 3 stays.
  holdFire(1);
  EXPECT_FALSE(shown(4));
  EXPECT_TRUE(shown(3));
  fireUntil("1/30");
  // fireUntil leaves the button down, so it must be let go before the box is worked.
  releaseButton();
  // One round is left at this point, yet none of the four sprites shows.
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(shown(k)) << k;
  tapButton(4);  // out, then shown full 0.6 s later
  d.seconds(0.65);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(shown(k)) << k;
  EXPECT_FLOAT_EQ(lastPitch("MgShot"), 1.3f) << "its model's shot";
}

TEST(SetBTriggers, EitherMadeAfreshRestartsBothCountsOfShots) {
  for (const char* gun : {"Type99", "MG8"}) {
    SCOPED_TRACE(gun);
    kit::MachineGun g;
    g.start();
    // Both counts start away from 0, so each gun, which brings just one of the two triggers, is
    // seen to reset the other's count as well.
    mg_gatlingtrigger::P = mg_mguntrigger::P = 500;
    g.view().oruzja[0] = std::string("Weapons/MachineGun/") + gun;
    g.showBound(0);
    EXPECT_EQ(mg_gatlingtrigger::P, 0);
    EXPECT_EQ(mg_mguntrigger::P, 0);
  }
}

}  // namespace
