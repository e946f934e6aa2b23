// The full set's cylinder controller: loads, shots and clicks, ejections,
// the loading gate and the unlimited refill, seen as the counter, the
// diagram and the sounds.
#include "revolver/full/guncontrol.h"

#include "revolver/full/backtriger.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/lock_sc.h"
#include "shell/debug_console.h"
#include "shell/init_script_global_var.h"
#include "tests/revolver/revolver_kit.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;
using content::weapons::Action;
using content::weapons::RevolverModel;

namespace {

// Most tests raise a request flag of guncontrol, let frames run and read the result from the
// chamber states, the counter and the diagram. Chamber n is under the hammer at 60 * n degrees; on
// a single action, loads and ejections work on the chamber at the gate instead.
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
  // Chambers 1 and 2 are filled by hand, and the occupied count is set to match them.
  guncontrol::bullet1State = guncontrol::bullet2State = revolver::kLive;
  guncontrol::metakint = 2;
  clearRecords();
  loadOne();
  EXPECT_EQ(angle(), 180) << "120 holds a round, so the round goes on to 180";
  EXPECT_EQ(state(3), revolver::kLive);
  EXPECT_EQ(guncontrol::metakint, 3);
  // The counter is a tally kept by the loads and not a count of the states, so the two rounds set
  // by hand are missing from it: three live chambers read 1/6.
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
  // Six loads of one chamber each bring the cylinder round to where it began, which the angle
  // after the refusal depends on.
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
  // Each load turns before it fills, so chamber 2 is filled first and chamber 1 last, after the
  // wrap from 360 to 60.
  EXPECT_EQ(angles, (std::vector<int>{120, 180, 240, 300, 360, 60}));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "round") << "chamber " << n;
}

TEST_F(Controller, AFiveChamberCylinderWrapsAtThreeHundredAndReadsThreeSixtyAsChamberOne) {
  showModel({.name = "FiveShot", .chambers = 5});
  // Five chambers still stand 60 degrees apart by number, so 300 is the last one and the next is
  // 60, not 360.
  guncontrol::metakid = 300;
  loadOne();
  EXPECT_EQ(angle(), 60) << "the load turns 300 on to the first chamber";
  EXPECT_EQ(state(1), revolver::kLive);
  // Written by hand, as the load above wraps before it gets here. Chamber 1 was filled by that
  // load, so the call below finds a live round once the angle has been put right.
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
  // The sixth state exists as a variable whatever the model, so a fill that ran to six would leave
  // it live.
  EXPECT_EQ(state(6), revolver::kEmpty) << "there is no sixth chamber";
  EXPECT_EQ(d.find("metak6"), nullptr) << "nor anything to show of one";

  // With every chamber already full, the refill must change neither count: both have to stop at
  // five.
  main_init::_unlimitAmmo = true;
  d.frame();
  EXPECT_EQ(counter(), "5/5");
  EXPECT_EQ(guncontrol::metakint, 5);
  main_init::_unlimitAmmo = false;
}

TEST_F(Controller, ALiveChamberFiresOnceAndShowsItsStruckPrimer) {
  doubleAction();
  loadAll();
  // 180 degrees is chamber 3, which the state, diagram and colour checks below name.
  guncontrol::metakid = 180;
  // A running total held in a static, so just the difference made by this shot is checked.
  const int total = _initScript_globalVar::ukupno_metaka;
  clearRecords();
  fireRequest();
  EXPECT_EQ(state(3), revolver::kSpent);
  EXPECT_EQ(diagram(3), "spent");
  EXPECT_EQ(colourOf("metak3"), revolver::kSpentLook);
  EXPECT_EQ(counter(), "5/6");
  EXPECT_EQ(sounds("RevolverShot"), 1);
  // The pitch of a shot is not fixed; it may lie up to 0.05 either side of 1.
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
  // Fired again without a turn between, so the hammer meets the case that the shot above left in
  // chamber 2.
  fireRequest();
  EXPECT_EQ(sounds("RevolverHammerOnCase"), 1) << "a spent case";
  EXPECT_EQ(sounds("RevolverShot"), 0);

  // Chamber 4 was never loaded, unlike chamber 2, which still holds its case.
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
  // A newly made revolver has this flag up, so it is lowered first: a request that wrongly set it
  // again would then show.
  guncontrol::fire = false;
  lockSC::locktrig = true;
  clearRecords();
  // Raised directly and followed by one frame, to see that the controller itself lowers it.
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
  // Chamber 1 is under the hammer at the starting angle. One frame shows it spent, before the
  // refill reaches the diagram; the two frames after that bring back the round and the full count.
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
  // The request is held longer than three chambers take to clear at 0.07 s apiece. If the time ran
  // from its first frame, chambers 1 to 3 would be empty already; counted from its last frame,
  // none is.
  d.seconds(0.22);
  guncontrol::emptytrig = false;
  const double first = secondsUntil([&] { return !shown("metak1"); });
  EXPECT_NEAR(first, 0.07, 0.003);
  const double cleared = secondsUntil([&] { return state(6) == revolver::kEmpty; });
  // The second wait starts where the first ended, so the two are added: six chambers at 0.07 s
  // make 0.42 s after the request is lowered.
  EXPECT_NEAR(first + cleared, 0.42, 0.005);
  // The counter is written on a later frame than the one that clears the last state.
  d.frame();
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(guncontrol::metakint, 0);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "empty");
}

TEST_F(Controller, AtTheGateAnOccupiedChamberRefusesTheRound) {
  singleAction();
  EXPECT_TRUE(main_init::ShowTipsOnStart) << "a single action shows the tips";
  // The gate angle of chamber n is 60 * n - 90, wrapped: chamber 1 gives -30, read as 330, chamber
  // 2 gives 30 and chamber 6 gives 270.
  const int gates[] = {330, 30, 90, 150, 210, 270};
  for (int n = 1; n <= 6; ++n) {
    guncontrol::metakid = gates[n - 1];
    loadOne();
    // Stops the test at once, because the refusals below mean nothing unless every chamber is
    // filled.
    ASSERT_EQ(state(n), revolver::kLive) << "the gate at " << gates[n - 1] << " loads chamber " << n;
  }
  EXPECT_EQ(counter(), "6/6");
  for (int n = 1; n <= 6; ++n) {
    guncontrol::metakid = gates[n - 1];
    clearRecords();
    loadOne();
    // The line is logged for a refused round too, so it does not prove a load; the missing sound
    // and the unchanged counter show the refusal.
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
  // Chambers 3 and 4 now both hold rounds, so the ejection below can show that it leaves the
  // neighbour alone.
  guncontrol::metakid = 150;
  loadOne();
  cockedSingleAction();
  fireRequest();  // chamber 4 at 150 is under no hammer: nothing
  EXPECT_EQ(counter(), "2/6");
  guncontrol::metakid = 90;
  clearRecords();
  // With 90 degrees back at the gate, chamber 3 is emptied and chamber 4 keeps its round, which
  // leaves one in both counts.
  request(guncontrol::emptytrig, 3);
  EXPECT_EQ(state(3), revolver::kEmpty);
  EXPECT_EQ(diagram(3), "empty");
  EXPECT_EQ(counter(), "1/6");
  EXPECT_EQ(guncontrol::metakint, 1);
  // The sound of the fall comes after the chamber is already empty, so it needs its own wait.
  d.seconds(0.6);
  EXPECT_EQ(sounds("RevolverRoundFalls"), 1);
}

TEST_F(Controller, RequestsLeftRaisedByTheRevolverBeforeAreDroppedWhenTheNextIsMade) {
  start();
  // These are static members, which outlive the revolver that raised them. They are set after
  // start() and before the weapon is shown, each to the opposite of what the new one must begin
  // with.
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
  // A dropped request must not block later ones, so a fresh load is tried as well.
  loadOne();
  EXPECT_EQ(counter(), "1/6") << "and the new one loads";
}

// ---- the hint hand ----

struct Hint : Controller {
  Object* hand() { return d.find("HelpMeS(Clone)"); }
  // Goes through the active objects, since find gives one hand and cannot tell whether there are
  // two.
  int hands() {
    int n = 0;
    d.engine().forEachActive([&](Object& o) { n += o.name() == "HelpMeS(Clone)"; });
    return n;
  }
};

TEST_F(Hint, TheHandPointsAtWhatToWorkNextByTheFirstRowThatMatches) {
  // The inputs of one hint and what it must show. The flags set the gate or latch, the hammer and
  // chamber 2; live goes to the controller's round tally, occupied to metakint and modularRounds
  // to the modular set's own counter. A null point leaves the position of the hand unchecked.
  struct Case {
    const char* what;
    bool open, cocked, half, gateFilled;
    int live, occupied, modularRounds;
    const char* state;  // "" for no hint
    glm::vec2 guncontrol::*point;
  };
  // The order of the conditions matters, as several can hold at once. With six occupied at half
  // cock and the gate open, no live round gives the emptying hint, while six live ones give the
  // hint to close the gate.
  const Case cases[] = {
      {"open, cocked, the modular counter above 0", true, true, false, false, 0, 0, 1, "HelpUp",
       &guncontrol::helpGate},
      {"closed, cocked, a live round at the gate", false, true, false, true, 1, 1, 0, "HelpInv",
       &guncontrol::helpBarrel},
      {"closed, cocked, the gate chamber empty", false, true, false, false, 1, 1, 0, "HelpInv", nullptr},
      {"closed, down, no live round", false, false, false, false, 0, 0, 0, "HelpDown", &guncontrol::helpGate},
      {"half cock, the gate filled, room left", false, false, true, true, 3, 3, 0, "HelpDown",
       &guncontrol::helpBarrel},
      {"half cock, all six spent, open", true, false, true, true, 0, 6, 0, "HelpEmpty",
       &guncontrol::helpEmpty},
      {"half cock, full, open", true, false, true, true, 6, 6, 0, "HelpUp", &guncontrol::helpGate},
      {"half cock, full, closed, down", false, false, true, true, 6, 6, 0, "HelpCurve",
       &guncontrol::helpHammer},
      // Met only with counts out of step: a live round would meet the second row.
      {"half cock, full, closed, cocked", false, true, true, true, -1, 6, 0, "", nullptr},
      {"half cock, the gate chamber empty, closed", false, false, true, false, 2, 2, 0, "HelpDown",
       &guncontrol::helpGate},
      {"half cock, the gate chamber empty, open", true, false, true, false, 2, 2, 0, "HelpBullet",
       &guncontrol::helpBullet},
      {"not half, room left, no live round, closed", false, true, false, false, 0, 3, 0, "HelpDown",
       &guncontrol::helpGate},
      {"not half, otherwise", true, false, false, false, 3, 3, 0, "HelpCurve", &guncontrol::helpHammer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    singleAction();
    showTips::tipsOn = true;
    // The gate check runs before the hint reads it: chamber 2 at the gate.
    guncontrol::metakid = 30;
    // At 30 degrees chamber 2 is at the gate, so its state alone decides what the gate check
    // finds.
    guncontrol::bullet2State = c.gateFilled ? revolver::kLive : revolver::kEmpty;
    lockSC::locktrig = c.open;
    backtriger::cock = c.cocked;
    backtriger::halfcock = c.half;
    // The tallies are written directly and need not agree with the chamber states: a row may claim
    // three live rounds with one chamber filled. This reaches combinations that loading and firing
    // would make slow to set up.
    control().brojacmetkova = c.live;
    guncontrol::metakint = c.occupied;
    bulletsNo::Bullets = c.modularRounds;
    clearRecords();
    eng::SendMessage(guncontrol::kObject, guncontrol::kHint);
    d.seconds(0.1);
    // A hand is made even for the row without a hint; that row differs in playing none of the
    // finger states checked below.
    ASSERT_NE(hand(), nullptr) << "a hand is made";
    if (*c.state) {
      EXPECT_EQ(plays(c.state, "Finger"), 1);
      EXPECT_TRUE(guncontrol::helpAnimRun);
    } else {
      EXPECT_EQ(plays("HelpUp", "Finger") + plays("HelpCurve", "Finger") + plays("HelpDown", "Finger"), 0);
      EXPECT_FALSE(guncontrol::helpAnimRun);
    }
    const glm::vec3 at = hand()->localPosition();
    if (c.point) {
      // Read from the controller through the member pointer, so the expected place follows the
      // values set on the model and is not repeated here.
      const glm::vec2 p = control().*c.point;
      EXPECT_NEAR(at.x, p.x, 1e-4f);
      EXPECT_NEAR(at.y, p.y, 1e-4f);
    }
  }
}

TEST_F(Hint, WithTipsOffOnlyTheGateIsChecked) {
  singleAction();
  showTips::tipsOn = false;
  guncontrol::metakid = 90;
  loadOne();
  // Cleared after the load, so a true below can come just from the check run by this request.
  chamber3d::Popunjeno = false;
  eng::SendMessage(guncontrol::kObject, guncontrol::kHint);
  d.seconds(0.1);
  EXPECT_EQ(hands(), 0);
  EXPECT_TRUE(chamber3d::Popunjeno) << "the gate check ran";
  EXPECT_FALSE(guncontrol::helpAnimRun);
}

TEST_F(Hint, TwoRequestsATenthApartShowOneHand) {
  singleAction();
  showTips::tipsOn = true;
  eng::SendMessage(guncontrol::kObject, guncontrol::kHint);
  d.seconds(0.1);
  // The second request comes while the first is still showing, well before the 0.44 s after which
  // the flag is cleared.
  eng::SendMessage(guncontrol::kObject, guncontrol::kHint);
  d.seconds(0.1);
  EXPECT_EQ(hands(), 1);
  EXPECT_TRUE(guncontrol::helpAnimRun);
  // Brings the time since the second request to 0.6 s, past the clearing of the flag but without a
  // claim about the hand, which is checked a second later.
  d.seconds(0.5);
  EXPECT_FALSE(guncontrol::helpAnimRun) << "cleared 0.44 s after the second";
  d.seconds(1);
  EXPECT_EQ(hands(), 0) << "the hand goes by itself";
}

// ---- the view rig ----

TEST_F(Controller, TheRainEffectsArePlacedForTheModelAndTheScreen) {
  // The angle is checked twice, on the first frame and a quarter of a second later, because the
  // wide double action starts at 29.63 and then moves to 335. The other two rows keep the angle
  // they were created with.
  struct Case {
    int width;
    const char* model;
    float createdAngle, laterAngle;
    glm::vec3 laterAt;
  };
  const Case cases[] = {
      {1560, "SafeWitness", 29.63f, 335, {-1.94f, 0, -14.26f}},          // wide
      {1550, "SafeWitness", 342.06f, 342.06f, {-3.55f, 0.03f, -15.3f}},  // 1.55 is narrow
      {1560, "SingleActionRevolver", 335, 335, {-1.94f, 0, -14.26f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " at " + std::to_string(c.width) + " x 1000");
    start();
    // Set before the weapon is shown, since the placement at creation already depends on the shape
    // of the screen.
    d.setScreen(c.width, 1000);
    view().oruzja[kRow] = std::string("Weapons/Revolver/") + c.model;
    show(kRow);
    d.frame();  // made at the end of the last frame, created at the start of this one
    Object& rain = d.require("RainGO");
    EXPECT_NEAR(rain.localEulerAngles().y, c.createdAngle, 1e-3);
    d.seconds(0.25);
    EXPECT_NEAR(rain.localEulerAngles().y, c.laterAngle, 1e-3);
    EXPECT_NEAR(glm::distance(rain.localPosition(), c.laterAt), 0, 1e-4f);
    // This second effect has the same place in every row, whatever the model or the width.
    EXPECT_NEAR(glm::distance(d.require("BureRain").localPosition(), glm::vec3(-0.5f, 0.95f, 10)), 0, 1e-4f);
  }
}

}  // namespace
