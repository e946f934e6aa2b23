// The full set's ejector rod: what it refuses, the drops heard as a
// swung-out cylinder empties, the single action's one chamber at the gate,
// and the rain effect it turns aside.
#include "revolver/full/gunempty.h"

#include "engine/camera.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/drag_obj_rev.h"
#include "revolver/full/lock_sc.h"
#include "tests/revolver/revolver_kit.h"
#include "weapon_kit/shared_flags.h"

using namespace eng;

namespace {

// The rod is worked by tool button 2 or by a tap on the "ejector" part. The refusals are told by
// sound and by the request flag staying down, the ejections by the states, the counter and the
// timed drops.
struct Rod : kit::RevolverTest {};

TEST_F(Rod, WithTheCylinderClosedTheRodOnlySaysNo) {
  showRevolver("SafeWitness");
  loadAll();
  clearRecords();
  tapButton(2);
  EXPECT_EQ(sounds("RevolverRefused"), 1);
  EXPECT_TRUE(d.logged("Nije spusteno burence"));
  EXPECT_FALSE(guncontrol::emptytrig);
  EXPECT_EQ(counter(), "6/6");
  EXPECT_FALSE(gunempty::prstDole) << "lifted with the button";
}

TEST_F(Rod, ItWaitsForALoadOrAnEjectionThatRuns) {
  showRevolver("SafeWitness");
  lockSC::locktrig = true;
  // The two flags belong to different loaders. Each is raised alone and lowered before the next
  // pass, so neither refusal can be owed to the other flag.
  for (bool* running : {&DragObjRev::animRun, &mech::shared::loaderRunning}) {
    *running = true;
    clearRecords();
    tapPart("ejector");
    EXPECT_EQ(sounds("RevolverRefused"), 1);
    *running = false;
  }
  tapPart("ejector");
  // Cleared after the accepted tap, so the one refusal counted belongs to the second. At 0.5 s the
  // first ejection is still running, as it takes about 1.3 s.
  clearRecords();
  d.seconds(0.5);
  tapPart("ejector");
  EXPECT_EQ(sounds("RevolverRefused"), 1) << "one ejection at a time";
}

TEST_F(Rod, ASwingOutCylinderEmptiesWithADropForEachCaseAndRound) {
  showRevolver("SafeWitness");
  loadAll();
  // Overwrites four of the six live rounds, which leaves chambers 5 and 6 live: four case drops
  // and two round drops are to be heard.
  for (int n : {1, 2, 3, 4}) guncontrol::bulletState(n) = revolver::kSpent;  // four fired
  lockSC::locktrig = true;
  d.setDelta(0.001);
  clearRecords();
  d.pressOn("ejector");
  d.frame();
  EXPECT_EQ(plays("gunanime", "ejector"), 1);
  EXPECT_EQ(plays("emptyanim", "Cases"), 1);
  EXPECT_EQ(sounds("RevolverEjectorRod"), 1);
  d.release();
  std::vector<double> cases, rounds;
  const double from = Time::time();
  // Negative means not seen yet, so the first frame that logs the clearing sets the time and later
  // ones cannot move it.
  double cleared = -1;
  while (Time::time() - from < 1.6) {
    // Emptied every frame, so a sound found after the frame was made in it and can be given its
    // time. The 1 ms frames keep that time well within the tolerance of 0.01 s.
    clearRecords();
    d.frame();
    const double t = Time::time() - from;
    if (sounds("RevolverCaseDrop")) cases.push_back(t);
    if (sounds("RevolverRoundDrop")) rounds.push_back(t);
    if (cleared < 0 && d.logged("metakint 0")) cleared = t;
  }
  // Both kinds fall 0.15 s apart, cases from 0.52 s and rounds from 0.40 s: the fourth case comes
  // at 0.52 + 3 * 0.15 = 0.97.
  const std::vector<double> caseTimes = {0.52, 0.67, 0.82, 0.97}, roundTimes = {0.40, 0.55};
  // The sizes must match before the loops below index the expected times by the measured ones.
  ASSERT_EQ(cases.size(), caseTimes.size());
  ASSERT_EQ(rounds.size(), roundTimes.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(cases[i], caseTimes[i], 0.01) << "case " << i;
  for (size_t i = 0; i < rounds.size(); ++i) EXPECT_NEAR(rounds[i], roundTimes[i], 0.01) << "round " << i;
  EXPECT_NEAR(cleared, 1.32, 0.01);
  EXPECT_EQ(guncontrol::metakint, 0);
  EXPECT_EQ(counter(), "0/6");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(diagram(n), "empty");
}

TEST_F(Rod, TheSingleActionRodWorksOnlyAtHalfCockAndEmptiesTheChamberAtTheGate) {
  showRevolver("SingleActionRevolver");
  guncontrol::metakid = 90;
  loadOne();  // chamber 3
  // The gate is open from here on, so the refusal below is owed to the hammer and not to a closed
  // gate.
  lockSC::locktrig = true;
  clearRecords();
  tapPart("ejector");
  EXPECT_EQ(sounds("RevolverRefused"), 1) << "the hammer is down";
  EXPECT_FALSE(guncontrol::emptytrig);

  backtriger::halfcock = true;
  clearRecords();
  tapPart("ejector");
  EXPECT_EQ(plays("extractShell", "IglaBurence"), 1);
  EXPECT_EQ(plays("emptyanim", "Cases"), 1) << "a round falls from the gate";
  EXPECT_TRUE(d.logged("BulletInBarrel  3"));
  // Gives both the emptying of the chamber and the later sound of the fall time to happen.
  d.seconds(0.9);
  EXPECT_EQ(state(3), revolver::kEmpty);
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(sounds("RevolverRoundFalls"), 1);

  // Chamber 4 was never loaded. An empty chamber is no ground for refusal: the rod moves and the
  // request is raised as for a full one.
  guncontrol::metakid = 150;  // an empty chamber at the gate
  clearRecords();
  tapPart("ejector");
  EXPECT_TRUE(d.logged("!!!  EMPTY BARREL  !!!"));
  EXPECT_EQ(plays("gunanime", "ejector"), 1) << "the rod still works";
  EXPECT_TRUE(guncontrol::emptytrig);
}

TEST_F(Rod, TheRainEffectIsTurnedAsideWhileTheRodWorks) {
  // A wide screen, chosen before the weapon is shown, so the effect rests at the wide placement
  // with its y angle at 335.
  d.setScreen(1920, 1080);
  showRevolver("SafeWitness");
  lockSC::locktrig = true;
  Object& rain = d.require("RainGO");
  tapPart("ejector");
  // The rod tilts the effect about x by 10 degrees and leaves the y angle as it was; a second
  // later the tilt is gone.
  EXPECT_NEAR(rain.localEulerAngles().x, 10, 1e-3);
  EXPECT_NEAR(rain.localEulerAngles().y, 335, 1e-3);
  d.seconds(1);
  EXPECT_NEAR(rain.localEulerAngles().x, 0, 1e-3) << "back at rest";
}

}  // namespace
