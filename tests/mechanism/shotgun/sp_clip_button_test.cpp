// The tube's loading gate: swiped open and closed, tool button 4, its busy
// time, the interstitial at its opening and its release-button model.
#include <gtest/gtest.h>

#include "mechanism/shotgun/drag_object.h"
#include "tests/mechanism/shotgun_kit.h"

using namespace eng;

namespace {

struct Gate : kit::ShotgunTest {
  void SetUp() override {
    showShotgun("PumpShotgun");
    clearRecords();
  }
};

// Up or left closes, down or right opens; the same request twice is
// refused with `cant`; a diagonal outside both bands does nothing.
struct GateSwipe {
  const char* name;
  glm::vec2 by;
  bool opens;  // a request to open; none when neither band holds it
  bool request = true;
};
void PrintTo(const GateSwipe& c, std::ostream* os) { *os << c.name; }

struct GateSwipes : ::testing::TestWithParam<GateSwipe>, kit::Shotgun {};

TEST_P(GateSwipes, ASwipeRequestsOneMoveAndTheSameAgainIsRefused) {
  const GateSwipe& c = GetParam();
  showShotgun("PumpShotgun");
  if (!c.opens) openGate();
  clearRecords();
  const bool before = sp_clip_button::sp_clip;
  swipe("clip", c.by);
  d.seconds(0.3);
  if (!c.request) {
    EXPECT_EQ(sp_clip_button::sp_clip, before);
    EXPECT_EQ(sounds("cant") + sounds("clip_in") + sounds("clip_out"), 0);
    return;
  }
  EXPECT_EQ(sp_clip_button::sp_clip, !c.opens);
  EXPECT_EQ(sounds(c.opens ? "clip_out" : "clip_in"), 1);
  swipe("clip", c.by);
  d.seconds(0.3);
  EXPECT_EQ(sounds("cant"), 1);
  EXPECT_EQ(sp_clip_button::sp_clip, !c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, GateSwipes,
    ::testing::Values(GateSwipe{.name = "Down", .by = {0, -90}, .opens = true},
                      GateSwipe{.name = "Right", .by = {90, 0}, .opens = true},
                      GateSwipe{.name = "Up", .by = {0, 90}, .opens = false},
                      GateSwipe{.name = "Left", .by = {-90, 0}, .opens = false},
                      // 31° below the horizontal: in neither band
                      GateSwipe{.name = "Between", .by = {172, -102}, .opens = true, .request = false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Gate, OpeningAfterFourTubesOfShotsAsksForOneInterstitial) {
  shotguntrigger::P = 4 * 5;
  openGate();
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(shotguntrigger::P, 0);
  closeGate();
  openGate();
  EXPECT_EQ(interstitials(), 1);
}

// With no capacity the check would hold at every opening; it asks nothing.
TEST_F(Gate, AGateOfATubeOfNoCapacityNeverAsks) {
  d.require("gui_bullets").RequireComponent<bulletsNo>().brojMetkova = 0;
  d.frame();
  openGate();
  closeGate();
  openGate();
  EXPECT_EQ(interstitials(), 0);
}

TEST_F(Gate, ASwipeWhileADroppedShellGoesInDoesNothingAndTheGateAnswersAfterwards) {
  openGate();
  dropShell();
  ASSERT_TRUE(DragObject::animRun);
  swipe("clip", {0, 90});
  EXPECT_FALSE(sp_clip_button::sp_clip);
  EXPECT_EQ(sounds("clip_in") + sounds("cant"), 0);
  d.seconds(1);
  closeGate();
  EXPECT_TRUE(sp_clip_button::sp_clip);
}

TEST_F(Gate, ButtonFourSwitchesTheGateAndItsReleaseReadsNoSwipe) {
  pressButton(4);
  EXPECT_FALSE(sp_clip_button::sp_clip) << "opened at once";
  releaseButton();
  d.seconds(0.3);
  EXPECT_FALSE(sp_clip_button::sp_clip);
  EXPECT_EQ(sounds("cant"), 0);
  pressButton(4);
  EXPECT_TRUE(sp_clip_button::sp_clip);
  pressButton(4);
  EXPECT_TRUE(sp_clip_button::sp_clip) << "not while the closing runs";
  releaseButton();
  d.seconds(0.3);
  tapButton(4);
  EXPECT_FALSE(sp_clip_button::sp_clip);
}

// A touch on the closed gate presses its release button in; the button
// comes out again when the gate has moved, or 0.05 s after the touch.
TEST(GateButton, ATouchOnTheClosedGatePressesItsReleaseButtonIn) {
  kit::Shotgun s;
  s.showShotgun("SemiAutoShotgun");
  s.clearRecords();
  s.tapPart("clip");
  EXPECT_EQ(s.plays("clipButAn", "clip_button"), 1 + 0);
  s.d.seconds(0.2);
  EXPECT_GE(s.plays("clipButAn", "clip_button"), 2) << "and back out";
  EXPECT_TRUE(s.d.logged("clip_L"));
  s.clearRecords();
  s.tapButton(4);
  EXPECT_TRUE(s.d.logged("clip_r"));
  EXPECT_FALSE(sp_clip_button::sp_clip);
}

}  // namespace
