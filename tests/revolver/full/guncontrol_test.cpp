// The full set's cylinder controller: loads, shots and clicks, ejections,
// the loading gate and the unlimited refill, seen as the counter, the
// diagram and the sounds.
#include "revolver/full/guncontrol.h"

#include "revolver/full/backtriger.h"
#include "revolver/full/lock_sc.h"
#include "shell/init_script_global_var.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;
using content::weapons::Action;
using content::weapons::RevolverModel;

namespace {

struct Controller : kit::RevolverTest {
  void doubleAction() { showRevolver("SafeWitness"); }
  void singleAction() { showRevolver("SingleActionRevolver"); }
  // The hammer drawn back in single action, as the hammer's full cock leaves it.
  void cockedSingleAction() { backtriger::cock = backtriger::backtrig1 = true; }
  void fireRequest() { request(guncontrol::metakminustrig); }
};

TEST_F(Controller, StartsEmptyWithChamberOneUnderTheHammer) {
  doubleAction();
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(angle(), 60);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "empty") << "chamber " << n;
  EXPECT_FALSE(main_init::ShowTipsOnStart) << "a double action shows no tips";
}

TEST_F(Controller, ADoubleActionLoadTurnsOnAndFillsTheNextEmptyChamber) {
  doubleAction();
  guncontrol::bullet1State = guncontrol::bullet2State = revolver::kLive;
  guncontrol::metakint = 2;
  clearRecords();
  loadOne();
  EXPECT_EQ(angle(), 180) << "120 holds a round, so the round goes on to 180";
  EXPECT_EQ(state(3), revolver::kLive);
  EXPECT_EQ(guncontrol::metakint, 3);
  EXPECT_EQ(counter(), "1/6");
  EXPECT_EQ(diagram(3), "round");
  EXPECT_TRUE(shown("shell3") && shown("bullet3")) << "its case and bullet in the cylinder";
  EXPECT_EQ(colourOf("metak3"), revolver::kLoadedLook);
  EXPECT_EQ(sounds("RevolverRoundIn"), 1);
}

TEST_F(Controller, AFullCylinderRefusesALoadAfterTheLoadsOwnTurn) {
  doubleAction();
  loadAll();
  EXPECT_EQ(counter(), "6/6");
  ASSERT_EQ(angle(), 60);
  clearRecords();
  loadOne();
  EXPECT_EQ(angle(), 120) << "every load turns one chamber on first; the refusal turns no further";
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(sounds("RevolverRoundIn"), 0);
}

TEST_F(Controller, SixLoadsFromTheFirstChamberFillEveryChamberInTurn) {
  doubleAction();
  std::vector<int> angles;
  for (int k = 0; k < 6; ++k) {
    loadOne();
    angles.push_back(angle());
  }
  EXPECT_EQ(angles, (std::vector<int>{120, 180, 240, 300, 360, 60}));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "round") << "chamber " << n;
}

TEST_F(Controller, AFiveChamberCylinderWrapsAtThreeHundredAndReadsThreeSixtyAsChamberOne) {
  showModel({.name = "FiveShot", .chambers = 5});
  guncontrol::metakid = 300;
  loadOne();
  EXPECT_EQ(angle(), 60) << "the load turns 300 on to the first chamber";
  EXPECT_EQ(state(1), revolver::kLive);
  guncontrol::metakid = 360;
  guncontrol::fire = true;
  control().ugao();
  EXPECT_EQ(angle(), 60) << "360 names no chamber of five";
  EXPECT_TRUE(d.logged(" ++"));
  EXPECT_EQ(state(1), revolver::kSpent) << "chamber 1 fired";
}

TEST_F(Controller, AFiveChamberCylinderFillsToFiveUnderUnlimitedAmmunitionAndFromAMoonClip) {
  showModel({.name = "FiveShot", .chambers = 5});
  request(guncontrol::moontrig, 10);
  EXPECT_EQ(counter(), "5/5");
  EXPECT_EQ(guncontrol::metakint, 5);
  EXPECT_EQ(state(6), revolver::kEmpty) << "there is no sixth chamber";
  EXPECT_EQ(d.find("metak6"), nullptr) << "nor anything to show of one";

  main_init::_unlimitAmmo = true;
  d.frame();
  EXPECT_EQ(counter(), "5/5");
  EXPECT_EQ(guncontrol::metakint, 5);
  main_init::_unlimitAmmo = false;
}

TEST_F(Controller, ALiveChamberFiresOnceAndShowsItsStruckPrimer) {
  doubleAction();
  loadAll();
  guncontrol::metakid = 180;
  const int total = _initScript_globalVar::ukupno_metaka;
  clearRecords();
  fireRequest();
  EXPECT_EQ(state(3), revolver::kSpent);
  EXPECT_EQ(diagram(3), "spent");
  EXPECT_EQ(colourOf("metak3"), revolver::kSpentLook);
  EXPECT_EQ(counter(), "5/6");
  EXPECT_EQ(sounds("RevolverShot"), 1);
  EXPECT_GE(lastPitch("RevolverShot"), 0.95f);
  EXPECT_LE(lastPitch("RevolverShot"), 1.05f);
  EXPECT_EQ(plays("gunshake", "Model"), 1) << "the weapon kicks";
  EXPECT_EQ(effectPlays("eff_pucaj"), 1);
  EXPECT_EQ(_initScript_globalVar::ukupno_metaka, total + 1) << "one shot counts once";
  EXPECT_EQ(guncontrol::NoOfShots, 1);
}

TEST_F(Controller, TheHammerOnASpentCaseOrAnEmptyChamberOnlyClicks) {
  doubleAction();
  loadOne();  // chamber 2
  fireRequest();
  clearRecords();
  fireRequest();
  EXPECT_EQ(sounds("RevolverHammerOnCase"), 1) << "a spent case";
  EXPECT_EQ(sounds("RevolverShot"), 0);

  guncontrol::metakid = 240;
  clearRecords();
  fireRequest();
  EXPECT_EQ(sounds("RevolverHammerOnEmpty"), 1) << "an empty chamber, the hammer down";
  backtriger::cock = true;
  clearRecords();
  fireRequest();
  EXPECT_EQ(sounds("RevolverHammerOnEmpty"), 0) << "no click while the hammer stays cocked";
}

TEST_F(Controller, AFireRequestWithTheLatchOpenIsConsumedAndNothingElse) {
  doubleAction();
  loadAll();
  guncontrol::fire = false;
  lockSC::locktrig = true;
  clearRecords();
  guncontrol::metakminustrig = true;
  d.frame();
  EXPECT_FALSE(guncontrol::metakminustrig);
  EXPECT_FALSE(guncontrol::fire) << "the step mode keeps its value";
  EXPECT_EQ(sounds("RevolverShot"), 0);
  EXPECT_EQ(counter(), "6/6");
}

TEST_F(Controller, UnderUnlimitedAmmunitionEveryChamberIsLiveAgainTheNextFrame) {
  doubleAction();
  main_init::_unlimitAmmo = true;
  d.frames(2);  // the counter is written before the refill
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(colourOf("metak1"), revolver::kFilledLook);
  guncontrol::metakminustrig = true;
  d.frame();
  EXPECT_EQ(sounds("RevolverShot"), 1);
  EXPECT_EQ(diagram(1), "spent");
  d.frames(2);
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(diagram(1), "round");
  main_init::_unlimitAmmo = false;
}

TEST_F(Controller, AnEjectionEmptiesEveryChamberOneAfterAnotherFromTheLastFrameOfItsRequest) {
  doubleAction();
  loadAll();
  fireRequest();
  d.setDelta(0.001);  // waits end within a millisecond of their time
  guncontrol::emptytrig = true;
  d.frame();
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(shown("bullet" + std::to_string(n))) << "bullets go at once";
  d.seconds(0.22);
  guncontrol::emptytrig = false;
  const double first = secondsUntil([&] { return !shown("metak1"); });
  EXPECT_NEAR(first, 0.07, 0.003);
  const double cleared = secondsUntil([&] { return state(6) == revolver::kEmpty; });
  EXPECT_NEAR(first + cleared, 0.42, 0.005);
  d.frame();
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(guncontrol::metakint, 0);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "empty");
}

TEST_F(Controller, AtTheGateAnOccupiedChamberRefusesTheRound) {
  singleAction();
  EXPECT_TRUE(main_init::ShowTipsOnStart) << "a single action shows the tips";
  const int gates[] = {330, 30, 90, 150, 210, 270};
  for (int n = 1; n <= 6; ++n) {
    guncontrol::metakid = gates[n - 1];
    loadOne();
    ASSERT_EQ(state(n), revolver::kLive) << "the gate at " << gates[n - 1] << " loads chamber " << n;
  }
  EXPECT_EQ(counter(), "6/6");
  for (int n = 1; n <= 6; ++n) {
    guncontrol::metakid = gates[n - 1];
    clearRecords();
    loadOne();
    EXPECT_TRUE(d.logged("UBACEN METAK  " + std::to_string(n)));
    EXPECT_EQ(angle(), gates[n - 1]);
    EXPECT_EQ(sounds("RevolverRoundIn"), 0);
  }
  EXPECT_EQ(counter(), "6/6");
  guncontrol::metakid = 60;
  loadOne();
  EXPECT_EQ(counter(), "6/6") << "a chamber under the hammer is at no gate";
}

TEST_F(Controller, TheGateEjectsOneChamberAndItsRoundOrCaseFallsAudibly) {
  singleAction();
  guncontrol::metakid = 90;
  loadOne();
  guncontrol::metakid = 150;
  loadOne();
  cockedSingleAction();
  fireRequest();  // chamber 4 at 150 is under no hammer: nothing
  EXPECT_EQ(counter(), "2/6");
  guncontrol::metakid = 90;
  clearRecords();
  request(guncontrol::emptytrig, 3);
  EXPECT_EQ(state(3), revolver::kEmpty);
  EXPECT_EQ(diagram(3), "empty");
  EXPECT_EQ(counter(), "1/6");
  EXPECT_EQ(guncontrol::metakint, 1);
  d.seconds(0.6);
  EXPECT_EQ(sounds("RevolverRoundFalls"), 1);
}

TEST_F(Controller, RequestsLeftRaisedByTheRevolverBeforeAreDroppedWhenTheNextIsMade) {
  start();
  guncontrol::metakplustrig = guncontrol::moontrig = guncontrol::emptytrig = guncontrol::metakminustrig =
      true;
  guncontrol::fire = false;
  guncontrol::fireend = true;
  view().oruzja[kRow] = "Weapons/Revolver/SafeWitness";
  showBound(kRow);
  EXPECT_FALSE(guncontrol::metakplustrig || guncontrol::moontrig || guncontrol::emptytrig ||
               guncontrol::metakminustrig);
  EXPECT_TRUE(guncontrol::fire);
  EXPECT_FALSE(guncontrol::fireend);
  EXPECT_EQ(counter(), "0/6");
  loadOne();
  EXPECT_EQ(counter(), "1/6") << "and the new one loads";
}

}  // namespace
