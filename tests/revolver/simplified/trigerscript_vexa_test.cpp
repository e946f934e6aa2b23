// The simplified set's trigger and hammer: the pull and its turn, the
// thumb-cocked hammer, the hold path's own finger flags, and the on-screen
// fire button that pulls whatever else is touched.
#include "revolver/simplified/trigerscript_vexa.h"

#include "revolver/full/backtriger.h"
#include "revolver/full/lock_sc.h"
#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

// The tests begin with loaded(), which leaves the cylinder angle at 60 with the sixth chamber as
// the next one to fire.
struct SimplifiedTrigger : kit::SimplifiedTest {
  void loaded() {
    showSimplified();
    loadAllByCode();
    // Clearing comes last, so the sounds and plays a test counts come from its own actions and not
    // from the loading.
    clearRecords();
  }
};

// The angle goes from 60 to 360 between the press and the shot, and chamber 6 is the one found
// spent.
TEST_F(SimplifiedTrigger, APullSwingsTheHammerBackAndFiresTheChamberTurnedToAfterIt) {
  loaded();
  ASSERT_EQ(vangle(), 60);
  d.pressOn("trigger");
  d.frame();
  EXPECT_TRUE(backtrigerVexa::backtrig1) << "the hammer swings back";
  EXPECT_EQ(plays("triggeranim", "okidac"), 1);
  EXPECT_EQ(sounds("RevolverTriggerCock"), 1);
  EXPECT_EQ(vangle(), 60) << "the turn waits for the request";
  EXPECT_NEAR(secondsUntil([&] { return shots() > 0; }), 0.1, 0.03);
  EXPECT_EQ(vangle(), 360);
  EXPECT_EQ(vstate(6), revolver::kSpent);
  d.release();
  d.frame();
  EXPECT_EQ(plays("triggeriddle", "okidac"), 1);
}

// Cocking by thumb already brings the angle to 360. Had the pull turned the cylinder as well, the
// angle would have moved on and another chamber would be spent.
TEST_F(SimplifiedTrigger, AThumbCockedHammerTurnsTheCylinderAndThePullDoesNot) {
  loaded();
  tapPart("Oroz");
  EXPECT_TRUE(backtrigerVexa::cock && backtrigerVexa::backtrig1);
  EXPECT_EQ(vangle(), 360);
  EXPECT_EQ(sounds("RevolverCock"), 1);
  pull();
  d.seconds(0.3);
  EXPECT_EQ(vangle(), 360);
  EXPECT_EQ(vstate(6), revolver::kSpent);
  EXPECT_FALSE(backtrigerVexa::cock) << "the shot lets it down";
}

// Two flags fall at different times: backtrig1 at the second press, cock half a second later,
// which the 0.55 s wait just covers.
TEST_F(SimplifiedTrigger, ASecondPressLetsTheHammerDownHalfASecondLater) {
  loaded();
  tapPart("Oroz");
  clearRecords();
  tapPart("Oroz");
  EXPECT_FALSE(backtrigerVexa::backtrig1);
  EXPECT_FLOAT_EQ(lastPitch("RevolverCock"), 0.7f);
  EXPECT_TRUE(backtrigerVexa::cock);
  d.seconds(0.55);
  EXPECT_FALSE(backtrigerVexa::cock);
}

TEST_F(SimplifiedTrigger, TheFireButtonIsHeldOffByThisSetsPartsAndNotByTheFullSets) {
  const std::vector<std::pair<const char*, bool*>> own = {{"hammer", &backtrigerVexa::prstDole},
                                                          {"latch", &lockSCVexa::prstDole},
                                                          {"rod", &gunemptyVexa::prstDole},
                                                          {"3D cylinder", &chamber3dVexa::prstDole}};
  loaded();
  // One flag is raised at a time, so a missing shot can be put down to that part. The shot at the
  // end shows that the same button does fire when these four flags are down.
  for (auto [part, flag] : own) {
    *flag = true;
    tapButton(1);
    d.seconds(0.5);
    EXPECT_EQ(shots(), 0) << "a finger on the " << part;
    *flag = false;
  }
  backtriger::prstDole = lockSC::prstDole = true;
  tapButton(1);
  d.seconds(0.5);
  EXPECT_EQ(shots(), 1) << "the full set's flags do not count";
}

TEST_F(SimplifiedTrigger, TheOnScreenFireButtonFiresEvenWhileAPartIsTouched) {
  loaded();
  lockSCVexa::prstDole = gunemptyVexa::prstDole = true;
  tapPart("FireButton");
  d.seconds(0.3);
  EXPECT_EQ(shots(), 1);
  // Both waits together make 0.6 s, just past the trigger's half second.
  d.seconds(0.3);
  EXPECT_EQ(plays("triggeriddle", "okidac"), 1) << "the trigger returns half a second later";
}

TEST_F(SimplifiedTrigger, WithTheLatchOpenAPullTurnsNothingAndFiresNothing) {
  loaded();
  lockSCVexa::locktrig = true;
  pull();
  d.seconds(0.3);
  EXPECT_EQ(vangle(), 60);
  EXPECT_EQ(shots(), 0);
}

TEST_F(SimplifiedTrigger, TheHammerModelHoldsItsAngleInTheFrameOfTheShot) {
  loaded();
  d.pressOn("trigger");
  d.frame();
  glm::quat before = d.require("Oroz").rotation();
  int frames = 0;
  // The angle is read before each frame runs, so after the loop it is the one from just before the
  // shot's frame. The count ends the loop after 29 frames if no shot comes.
  while (shots() == 0 && ++frames < 30) {
    before = d.require("Oroz").rotation();
    d.frame();
  }
  ASSERT_EQ(shots(), 1);
  EXPECT_GT(glm::degrees(glm::angle(before)), 10) << "drawn back by the pull";
  EXPECT_EQ(d.require("Oroz").rotation(), before) << "held in the frame of the shot";
  d.frame();
  EXPECT_LT(glm::degrees(glm::angle(d.require("Oroz").rotation())), 7)
      << "then at once forward, as the gun kicks";
}

}  // namespace
