// The full set's drag loaders: a round or a moon clip dragged into the open
// cylinder or loaded by tool buttons 5 and 6, when each goes in, and what is
// refused with which sound.
#include "revolver/full/drag_obj_rev.h"

#include "revolver/full/lock_sc.h"
#include "shell/debug_console.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;

namespace {

// Loads are followed through two numbers that can differ: counter() is the text shown, while
// guncontrol::metakint is the count of occupied chambers by which the loaders decide whether there
// is room.
struct Drag : kit::RevolverTest {
  // Opens the cylinder through its latch part and clears the records last, so the sounds of the
  // opening are not counted as those of a load.
  void swungOut() {
    showRevolver("SafeWitness");
    tapPart("otvarac");
    d.seconds(0.4);  // the crane out
    clearRecords();
  }
  // Picks the loader up, drags it onto the cylinder's zone (or off by an
  // offset in pixels) and lets go.
  void dragInto(const std::string& loader, glm::vec2 off = {0, 0}) {
    d.drag({d.screenPointOf(loader), d.screenPointOf("CylinderZone") + off}, 12);
  }
  float pitchOf(const std::string& clip) { return lastPitch(clip); }
};

TEST_F(Drag, ADroppedRoundIsInItsChamberATenthOfASecondAfterTheDrop) {
  swungOut();
  dragInto("metakdummy");
  EXPECT_EQ(sounds("RevolverPickUp"), 1);
  // Measured from the end of the drag, since dragInto returns after letting go.
  const double at = secondsUntil([&] { return counter() == "1/6"; });
  EXPECT_NEAR(at, 0.1, 0.04);
  EXPECT_EQ(plays("metakloadShort", "metakdummy"), 1);
  d.seconds(0.5);
  EXPECT_EQ(plays("metakIdle", "metakdummy"), 1) << "the cartridge goes back to rest";
  EXPECT_FALSE(DragObjRev::animRun);
}

TEST_F(Drag, ARoundByToolButtonFiveIsInAboutEightTenthsOfASecondAfterThePress) {
  swungOut();
  pressButton(5);
  releaseButton();
  const double at = secondsUntil([&] { return counter() == "1/6"; });
  EXPECT_NEAR(at, 0.8, 0.05);
  EXPECT_EQ(plays("metakload", "metakdummy"), 1);
  EXPECT_TRUE(DragObjRev::animRun) << "the slow load runs to 1.32 s";
  // The round went in at about 0.8 s, so this reaches about 1.4 s, past the end of the slow load.
  d.seconds(0.6);
  EXPECT_FALSE(DragObjRev::animRun);
}

TEST_F(Drag, ASixChamberCylinderTakesASixthRoundButNotASeventh) {
  swungOut();
  // Just the count is set and the chambers stay empty. The loader sees five occupied and accepts a
  // sixth, yet the counter goes from 0 to 1, as it tallies the rounds really loaded.
  guncontrol::metakint = 5;
  dragInto("metakdummy");
  d.seconds(0.7);
  EXPECT_EQ(counter(), "1/6");
  guncontrol::metakint = 6;
  clearRecords();
  dragInto("metakdummy");
  EXPECT_TRUE(d.logged("burence je puno"));
  // The pitch tells the refusals apart: 1.25 for a round, 0.8 for a moon clip.
  EXPECT_FLOAT_EQ(pitchOf("RevolverLoadRefused"), 1.25f);
}

TEST_F(Drag, ARoundLetGoOutsideTheZoneIsRefusedAndGoesBack) {
  swungOut();
  showTips::tipsOn = true;
  dragInto("metakdummy", {0, -350});
  EXPECT_TRUE(d.logged("anim NOT started"));
  EXPECT_EQ(sounds("RevolverLoadRefused"), 1);
  EXPECT_EQ(plays("metakIdle", "metakdummy"), 1);
  d.seconds(0.1);
  int hands = 0;
  // Counted over the active objects, since finding one by name would not reveal a second hand.
  d.engine().forEachActive([&](Object& o) { hands += o.name() == "HelpMeS(Clone)"; });
  EXPECT_EQ(hands, 1) << "the hint hand shows what to do";
}

TEST_F(Drag, WithTheCylinderClosedEveryLoadIsRefused) {
  showRevolver("SafeWitness");
  clearRecords();
  tapButton(5);
  tapButton(6);
  EXPECT_EQ(sounds("RevolverLoadRefused"), 2);
  EXPECT_TRUE(d.logged("burence nije spusteno"));
  // Outlasts both button loads, about 0.8 s for a round and 0.9 s for a clip, so a load that was
  // refused by sound but still ran would be noticed.
  d.seconds(1.5);
  EXPECT_EQ(counter(), "0/6");
}

TEST_F(Drag, AMoonClipFillsOnlyAnEmptyCylinder) {
  swungOut();
  // A single spent case is enough to keep the clip out. The state and the occupied count are set
  // together, and later cleared together, to stay in step.
  guncontrol::bulletState(4) = revolver::kSpent;
  guncontrol::metakint = 1;
  dragInto("Clip moon_0");
  EXPECT_TRUE(d.logged("burence je puno"));
  EXPECT_FLOAT_EQ(pitchOf("RevolverLoadRefused"), 0.8f);
  guncontrol::bulletState(4) = revolver::kEmpty;
  guncontrol::metakint = 0;
  dragInto("Clip moon_0");
  EXPECT_NEAR(secondsUntil([&] { return counter() == "6/6"; }), 0.12, 0.04);
}

TEST_F(Drag, AMoonClipByToolButtonSixFillsTheCylinderAboutOneSecondLater) {
  swungOut();
  tapButton(6);
  EXPECT_TRUE(d.logged("MOON je ubacen na klik"));
  // The occupied count rises at the press, while the counter follows when the clip is in.
  EXPECT_EQ(guncontrol::metakint, 6) << "counted at once";
  EXPECT_NEAR(secondsUntil([&] { return counter() == "6/6"; }), 0.9, 0.05);
}

TEST_F(Drag, ASingleActionLoadsOnlyIntoAnEmptyChamberAtTheGate) {
  showRevolver("SingleActionRevolver");
  tapPart("otvarac");
  struct Row {
    int angle;
    bool occupied, loads;
  };
  // 150 has chamber 4 at the gate and occupied, 210 has chamber 5 there and empty. At 120 and 60 a
  // chamber is under the hammer and none is at the gate, so there is nowhere to load.
  const Row rows[] = {{150, true, false}, {210, false, true}, {120, false, false}, {60, false, false}};
  for (const Row& r : rows) {
    guncontrol::metakid = r.angle;
    // Off the gate the number is 0, which names no chamber, so no state is written.
    if (const int n = revolver::angle::chamberAtGate(r.angle))
      guncontrol::bulletState(n) = r.occupied ? revolver::kLive : revolver::kEmpty;
    // Taken afresh for each row, because a row that loads changes the counter for the rows after
    // it.
    const std::string before = counter();
    clearRecords();
    tapButton(5);
    d.seconds(1.4);
    EXPECT_EQ(counter() != before, r.loads) << "the gate at " << r.angle;
    EXPECT_EQ(sounds("RevolverLoadRefused"), r.loads ? 0 : 1) << "the gate at " << r.angle;
  }
}

}  // namespace
