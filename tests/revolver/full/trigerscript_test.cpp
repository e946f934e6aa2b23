// The full set's trigger: pulls by touch and by tool button 1, the turn of
// a double-action pull, the single action's fall and dry pulls, the pace of
// the hold path and the parts that block it, the shot's one receiver.
#include "revolver/full/trigerscript.h"

#include "revolver/full/backtriger.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/drag_obj_rev.h"
#include "revolver/full/gunempty.h"
#include "revolver/full/lock_sc.h"
#include "shell/init_script_global_var.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;

namespace {

// Pulls the trigger by touch or tool button 1 and follows each pull from the cylinder's turn to
// the shot or click that ends it. loadedDoubleAction clears the records after loading, so sound
// and play counts start from zero. pull presses and lifts in one go; cases that look at the held
// trigger use pressOn and release instead. Shots come a little after the pull, so frames must run
// before they are counted.
struct Trigger : kit::RevolverTest {
  void loadedDoubleAction() {
    showRevolver("SafeWitness");
    loadAll();
    clearRecords();
  }
  double untilShot() {
    return secondsUntil([&] { return sounds("RevolverShot") > 0; });
  }
  void pull() { tapPart("trigger"); }
  int shots() { return sounds("RevolverShot"); }
};

TEST_F(Trigger, ADoubleActionPullTurnsOneChamberBackAndFiresIt) {
  loadedDoubleAction();
  // A pull takes 60 off the angle, and 0 is written as 360: from 60 the cylinder goes to 360, and
  // 360 / 60 makes chamber 6 the one that fires.
  ASSERT_EQ(angle(), 60);
  d.pressOn("trigger");
  d.frame();
  EXPECT_EQ(angle(), 360) << "the pull turns at once";
  EXPECT_NEAR(untilShot(), 0.065, 0.03);
  EXPECT_EQ(state(6), revolver::kSpent);
  EXPECT_EQ(plays("triggeranim", "okidac"), 1);
  EXPECT_EQ(sounds("RevolverTriggerCock"), 1);
  d.release();
  d.frame();
  EXPECT_EQ(plays("triggeriddle", "okidac"), 1);
  EXPECT_EQ(sounds("RevolverTriggerBack"), 1);
}

TEST_F(Trigger, SixPullsFireEveryChamberOnceAndTheSeventhClicks) {
  loadedDoubleAction();
  for (int k = 0; k < 6; ++k) {
    pull();
    // Long enough for one pull to end before the next. The chambers fire in the order 6, 5, 4, 3,
    // 2, 1, so the seventh pull comes back to chamber 6 and strikes its spent case.
    d.seconds(0.3);
  }
  EXPECT_EQ(shots(), 6);
  EXPECT_EQ(counter(), "0/6");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "spent") << "chamber " << n;
  pull();
  d.seconds(0.3);
  EXPECT_EQ(shots(), 6);
  EXPECT_EQ(sounds("RevolverHammerOnCase"), 1);
}

TEST_F(Trigger, AfterAHammerPressThePullDoesNotTurnTheCylinderAgain) {
  loadedDoubleAction();
  tapPart("Oroz");
  EXPECT_EQ(angle(), 360) << "cocking turned it";
  // The hammer press has already made this shot's turn, so the pull stays at 360 and fires chamber
  // 6. The shot lets the hammer down, and the next pull turns to 300, chamber 5.
  pull();
  d.seconds(0.3);
  EXPECT_EQ(angle(), 360);
  EXPECT_EQ(state(6), revolver::kSpent);
  pull();
  d.seconds(0.3);
  EXPECT_EQ(angle(), 300) << "the hammer is down again: the next pull turns";
  EXPECT_EQ(state(5), revolver::kSpent);
}

TEST_F(Trigger, WithTheLatchOpenAPullTurnsNothingAndFiresNothing) {
  loadedDoubleAction();
  lockSC::locktrig = true;
  pull();
  d.seconds(0.3);
  EXPECT_EQ(angle(), 60);
  EXPECT_EQ(shots(), 0);
  // A request left set would still be waiting once the latch is closed.
  EXPECT_FALSE(guncontrol::metakminustrig) << "the request was consumed";
}

TEST_F(Trigger, ASingleActionFiresFromFullCockAfterItsFall) {
  showRevolver("SingleActionRevolver");
  loadAll();
  // Each hammer press takes off 30: 60 to 30 at half cock, then 30 to 0, written as 360, at full
  // cock. Only then does chamber 6 stand under the hammer.
  guncontrol::metakid = 60;
  tapPart("Oroz");
  EXPECT_EQ(angle(), 30) << "half cock";
  tapPart("Oroz");
  EXPECT_EQ(angle(), 360) << "full cock";
  clearRecords();
  d.pressOn("trigger");
  d.frame();
  EXPECT_NEAR(untilShot(), 0.125, 0.03);
  EXPECT_EQ(state(6), revolver::kSpent);
  EXPECT_EQ(plays("orozDecockF", "Oroz"), 1) << "the hammer falls";
  d.release();
  d.seconds(0.3);
  // Both flags must be down, or the next pull would count as one from full cock and fire again.
  EXPECT_FALSE(backtriger::cock || backtriger::backtrig1) << "it ends with the hammer down";
  tapPart("trigger");
  d.seconds(0.3);
  EXPECT_EQ(shots(), 1) << "a single action fires only from full cock";
  EXPECT_EQ(plays("triggerdecock", "okidac"), 1);
}

TEST_F(Trigger, AtHalfCockAPullOnlyNudgesTheTriggerWithAQuietDryShot) {
  showRevolver("SingleActionRevolver");
  loadAll();
  tapPart("Oroz");
  // Stops the case here if the hammer is not at half cock, because the checks below mean nothing
  // in another state.
  ASSERT_TRUE(backtriger::halfcock);
  clearRecords();
  d.pressOn("trigger");
  d.frame();
  d.seconds(0.3);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(sounds("RevolverDryShot"), 1);
  // The volume is read from the second of the trigger's audio sources, so the order of those
  // components matters.
  EXPECT_FLOAT_EQ(d.require("trigger").GetComponents<AudioSource>()[1]->volume(), 0.35f);
  EXPECT_EQ(plays("triggerMalo", "okidac"), 1);
  EXPECT_EQ(plays("orozHalfCockMalo", "Oroz"), 1);
  d.release();
  d.frame();
  EXPECT_EQ(plays("triggerMaloBack", "okidac"), 1);
}

TEST_F(Trigger, TheFireButtonPullsAtMostOncePerFireRateAndOnlyOncePerPress) {
  loadedDoubleAction();
  pressButton(1);
  // Covers more than three periods of 0.35 s, so a button that repeated while held would have
  // fired again.
  d.seconds(1.2);
  releaseButton();
  d.seconds(0.1);
  EXPECT_EQ(shots(), 1) << "held: one pull until the release";
  tapButton(1);
  d.seconds(0.1);
  // Comes about 0.1 s after the last pull, too soon to fire, and as the button is lifted at once
  // nothing follows later: one shot from the hold and one from these two taps.
  tapButton(1);
  d.seconds(0.5);
  EXPECT_EQ(shots(), 2) << "a second press inside 0.35 s waits";
}

TEST_F(Trigger, TouchesOnTheTriggerPullEveryTimeWhateverTheFireRate) {
  loadedDoubleAction();
  for (int k = 0; k < 3; ++k) {
    pull();
    d.seconds(0.1);
  }
  EXPECT_EQ(shots(), 3) << "three pulls inside 0.35 s";
}

TEST_F(Trigger, PullsFasterThanTheirSequenceTurnOnBeforeTheFirstFires) {
  loadedDoubleAction();
  // The turns happen at once, 60 to 360 to 300 to 240, but the shots come later. All three
  // requests therefore meet chamber 4 at 240: the first fires it and the other two strike its
  // case.
  for (int k = 0; k < 3; ++k) pull();  // a frame apart
  d.seconds(0.4);
  EXPECT_EQ(angle(), 240) << "each pull turned one chamber";
  EXPECT_EQ(shots(), 1) << "the three requests met the same chamber";
  EXPECT_EQ(sounds("RevolverHammerOnCase"), 2);
}

TEST_F(Trigger, TheFireButtonDoesNothingWhileAFingerIsOnAnotherPart) {
  const std::vector<std::pair<const char*, bool*>> parts = {{"drag loader", &DragObjRev::prstDole},
                                                            {"3D cylinder", &chamber3d::prstDole},
                                                            {"hammer", &backtriger::prstDole},
                                                            {"latch", &lockSC::prstDole},
                                                            {"ejector rod", &gunempty::prstDole}};
  loadedDoubleAction();
  // The flags are set by hand in place of real fingers, and each is cleared before the next so
  // that every part is tried alone. The last tap, with all of them clear, fires and so shows that
  // the flags caused the silence.
  for (auto [part, flag] : parts) {
    *flag = true;
    tapButton(1);
    d.seconds(0.5);
    EXPECT_EQ(shots(), 0) << "a finger on the " << part;
    *flag = false;
  }
  tapButton(1);
  d.seconds(0.5);
  EXPECT_EQ(shots(), 1);
}

TEST_F(Trigger, EachShotCountsOnceInTheTotalWithEitherReceiver) {
  for (const char* model : {"SafeWitness", "SingleActionRevolver"}) {
    SCOPED_TRACE(model);
    showRevolver(model);
    loadAll();
    // Without both flags the single action would not fire at all. With them the double action
    // fires without turning first.
    backtriger::cock = backtriger::backtrig1 = true;  // a single action fully cocked
    // The total runs on from one model to the next, so only its growth is compared.
    const int total = _initScript_globalVar::ukupno_metaka;
    pull();
    d.seconds(0.4);
    EXPECT_EQ(sounds("RevolverShot"), 1);
    EXPECT_EQ(_initScript_globalVar::ukupno_metaka, total + 1);
    clearRecords();
  }
}

}  // namespace
