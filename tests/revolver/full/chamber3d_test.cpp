// The full set's 3D cylinder and diagram: how they show the chamber under
// the hammer, the spins and their lengths, the closing tap, the single
// action's gate turns and swipe, the gate check and the recoil's pause.
#include "revolver/full/chamber3d.h"

#include "revolver/full/backtriger.h"
#include "revolver/full/lock_sc.h"
#include "revolver/full/trigerscript.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;

namespace {

// The cylinder is worked through presses on "barel3d", and its motion is read from the angle in
// guncontrol::metakid or from the world transforms of the shown objects.
struct Cylinder : kit::RevolverTest {
  // The angle after every change, with the game seconds since the start.
  struct Turn {
    double at;
    int angle;
  };
  // Runs whole frames and compares the angle after each with the last one seen. A turn made before
  // the call is not in the list, and two turns within one frame would count as one, so the tests
  // that time the steps set a frame of 1 ms first.
  std::vector<Turn> turnsOver(double seconds) {
    std::vector<Turn> turns;
    const double from = Time::time();
    int last = angle();
    while (Time::time() - from < seconds) {
      d.frame();
      if (angle() != last) turns.push_back({Time::time() - from, last = angle()});
    }
    return turns;
  }
  // No frame follows the release here: a caller that looks for what the release does must run one
  // itself.
  void tapCylinder() {
    d.pressOn("barel3d");
    d.frame();
    d.release();
  }
  glm::vec3 worldOf(const std::string& name) { return d.require(name).position(); }
};

TEST_F(Cylinder, TheChamberUnderTheHammerIsAtTheTopOfTheCylinderAndOfTheDiagram) {
  showRevolver("SafeWitness");
  loadAll();
  for (int n : {1, 3, 5}) {
    // Chamber n is under the hammer at 60 * n degrees, so chamber 3 needs 180. The second of
    // waiting lets the cylinder and the diagram finish turning before their heights are compared.
    guncontrol::metakid = 60 * n;
    d.seconds(1);
    const std::string k = std::to_string(n);
    for (int other = 1; other <= 6; ++other) {
      if (other == n) continue;
      const std::string o = std::to_string(other);
      EXPECT_GT(worldOf("metak" + k).y, worldOf("metak" + o).y + 0.1f)
          << "chamber " << n << " tops the diagram";
      EXPECT_GT(worldOf("shell" + k).y, worldOf("shell" + o).y) << "chamber " << n << " tops the cylinder";
    }
  }
}

TEST_F(Cylinder, ATapOnTheClosedCylinderSpinsItLikeARouletteWheel) {
  showRevolver("SafeWitness");
  d.setDelta(0.001);
  clearRecords();
  const int from = angle();
  tapCylinder();
  std::vector<Turn> turns = turnsOver(2);
  const int steps = static_cast<int>(turns.size()) + 1;  // the first at the tap itself
  ASSERT_GE(steps, 19);
  ASSERT_LE(steps, 23);
  // The number of steps may vary from 19 to 23, so the time is checked against the steps counted.
  // With 20 steps there are 19 gaps, and the last turn falls near 1.159 s; even 23 steps end at
  // about 1.34 s, inside the two seconds watched.
  EXPECT_NEAR(turns.back().at, (steps - 1) * 0.061, 0.004) << "steps of 0.061 s";
  int expected = from;
  // The end angle follows from the measured count as well: 20 steps are three full circles of six
  // chambers and two chambers more.
  for (int k = 0; k < steps; ++k) expected = revolver::angle::backOneChamber(expected);
  EXPECT_EQ(angle(), expected) << steps << " chambers back";
  EXPECT_FALSE(chamber3d::spinTap) << "the last step ends it";
  EXPECT_GE(sounds("RevolverSpin"), 1);
}

TEST_F(Cylinder, WithTheHammerFullyCockedTheSpinTakesItsFastLoop) {
  showRevolver("SafeWitness");
  // Set directly, without a press on the hammer, which would also turn the cylinder and add its
  // own sounds.
  backtriger::backtrig1 = true;
  d.setDelta(0.001);
  clearRecords();
  tapCylinder();
  std::vector<Turn> turns = turnsOver(2);
  const int steps = static_cast<int>(turns.size()) + 1;
  EXPECT_GE(steps, 31);
  EXPECT_LE(steps, 35);
  // The gaps are 0.04 s here: 31 steps end near 1.2 s and 35 near 1.36 s.
  EXPECT_NEAR(turns.back().at, (steps - 1) * 0.04, 0.004);
  // The records were cleared before the tap, so the click of the first step, made at the tap
  // itself, is counted too.
  EXPECT_EQ(sounds("RevolverClick"), steps);
}

TEST_F(Cylinder, ASecondTapStopsTheSpin) {
  showRevolver("SafeWitness");
  tapCylinder();
  // The shortest spin takes 18 gaps of 0.061 s, about 1.1 s, so at 0.3 s it is still running when
  // the second tap comes.
  d.seconds(0.3);
  tapCylinder();
  const int stopped = angle();
  d.seconds(2);
  EXPECT_EQ(angle(), stopped) << "the spin ends at its next step, and the new one at once";
  EXPECT_FALSE(chamber3d::spinTap);
}

TEST_F(Cylinder, ATapOnTheSwungOutCylinderClosesItOneChamberOn) {
  showRevolver("SafeWitness");
  // Closing turns the cylinder forward, unlike a spin. The first pair covers the wrap, 360 + 60
  // read as 60, and the second a plain step.
  for (auto [open, closed] : {std::pair{360, 60}, std::pair{120, 180}}) {
    // The closing lowers both flags, so each pass has to raise them again.
    lockSC::locktrig = lockSC::rotate = true;  // swung out, as the latch leaves it
    d.require("chamber").RequireComponent<Animator>().play("chamberstart");
    guncontrol::metakid = open;
    clearRecords();
    tapCylinder();
    d.frame();
    EXPECT_EQ(angle(), closed) << "opened at " << open;
    EXPECT_FALSE(lockSC::locktrig);
    EXPECT_FALSE(lockSC::rotate);
    EXPECT_EQ(plays("chamberBack", "chamber"), 1);
    EXPECT_EQ(sounds("RevolverCylinderShut"), 1);
  }
}

TEST_F(Cylinder, AtHalfCockTapsTurnASingleActionOneGatePositionBack) {
  showRevolver("SingleActionRevolver");
  backtriger::halfcock = true;
  // Gate positions lie at 30 degrees and every 60 from there, half a chamber off the hammer's
  // angles. A tap subtracts 60: 30 wraps round to 330, and 270 gives 210.
  for (auto [from, to] : {std::pair{30, 330}, std::pair{270, 210}}) {
    guncontrol::metakid = from;
    tapCylinder();
    d.frame();
    EXPECT_EQ(angle(), to) << "from " << from;
  }
  backtriger::halfcock = false;
  const int before = angle();
  clearRecords();
  tapCylinder();
  d.frame();
  EXPECT_EQ(angle(), before) << "with the hammer down a tap turns nothing";
  EXPECT_EQ(sounds("RevolverOff"), 1);
}

TEST_F(Cylinder, ADownwardSwipeSpinsASingleActionAtHalfCockButNotASidewaysOne) {
  showRevolver("SingleActionRevolver");
  backtriger::halfcock = true;
  guncontrol::metakid = 30;
  chamber3d::spinTap = false;        // the press toggles it on
  swipe("barel3d", {-15, -300}, 4);  // down
  // The press that begins the swipe already turns one gate position, 30 to 330, before the spin
  // adds its own steps.
  const int afterPress = revolver::angle::backOneGatePosition(30);
  std::vector<Turn> turns = turnsOver(2);  // the spin's first step came with the release
  EXPECT_GE(turns.size(), 8u);
  EXPECT_LE(turns.size(), 12u);
  // chamberAtGate gives 0 for an angle that puts no chamber at the gate, so a step of the wrong
  // size would show here.
  for (const Turn& t : turns) EXPECT_NE(revolver::angle::chamberAtGate(t.angle), 0) << "gate positions only";
  EXPECT_NE(angle(), afterPress);

  // Lowered again because the press of the next swipe toggles it.
  chamber3d::spinTap = false;
  const int before = angle();
  swipe("barel3d", {300, -60}, 4);  // mostly sideways
  // Longer than a spin lasts, so one started by mistake would have moved the angle by the check
  // below.
  d.seconds(2);
  EXPECT_EQ(angle(), revolver::angle::backOneGatePosition(before)) << "only the press's own turn";
}

TEST_F(Cylinder, TheGateCheckSaysWhetherTheChamberAtTheGateIsOccupied) {
  showRevolver("SingleActionRevolver");
  // 90 degrees puts chamber 3 at the gate, and a single action loads there without turning, so the
  // check that follows looks at the chamber just filled.
  guncontrol::metakid = 90;
  loadOne();
  eng::SendMessage("barel3d", chamber3d::kGateCheck);
  d.seconds(0.05);
  EXPECT_TRUE(chamber3d::Popunjeno);
  guncontrol::metakid = 60;
  eng::SendMessage("barel3d", chamber3d::kGateCheck);
  d.seconds(0.05);
  EXPECT_TRUE(chamber3d::Popunjeno) << "a chamber under the hammer leaves the answer as it was";
  // Chamber 4 is at the gate here and was never loaded. The answer falling to false shows that the
  // true above was kept and not stuck.
  guncontrol::metakid = 150;
  eng::SendMessage("barel3d", chamber3d::kGateCheck);
  d.seconds(0.05);
  EXPECT_FALSE(chamber3d::Popunjeno);
}

TEST_F(Cylinder, TheRecoilHoldsTheCylinderStillWhileTheDiagramTurnsOn) {
  showRevolver("SafeWitness");
  // Both must be at rest before their rotations are taken, as the comparison with the held
  // cylinder is exact.
  d.seconds(0.5);
  const glm::quat cylinder = d.require("barel3d").rotation(), diagram = d.require("Diagram").rotation();
  trigerscript::RecoilOn = true;
  guncontrol::metakid = 240;
  d.frames(5);
  EXPECT_EQ(d.require("barel3d").rotation(), cylinder);
  EXPECT_NE(d.require("Diagram").rotation(), diagram);
  // The target angle is still 240, so the first frame without recoil is enough to set the cylinder
  // moving.
  trigerscript::RecoilOn = false;
  d.frame();
  EXPECT_NE(d.require("barel3d").rotation(), cylinder);
}

TEST_F(Cylinder, ATapOnTheDiagramFreezesItAndTheNextReleasesIt) {
  showRevolver("SafeWitness");
  tapPart("Diagram");
  const glm::quat frozen = d.require("Diagram").rotation();
  // A new target angle gives the diagram a reason to turn; without it a frozen and a free diagram
  // would look the same.
  guncontrol::metakid = 240;
  d.seconds(0.5);
  EXPECT_EQ(d.require("Diagram").rotation(), frozen);
  tapPart("Diagram");
  d.seconds(0.5);
  EXPECT_NE(d.require("Diagram").rotation(), frozen);
}

}  // namespace
