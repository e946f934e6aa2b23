/*
 * Presses, slides, cancels and releases simulated pointers over two parts and compares the exact
 * order of the touch steps their probes note. The driver's calls change the pointer, the next
 * frame() turns that into steps, and take() hands over what was noted since it was last called.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "touch_kit.h"

using namespace eng;
using kit::take;
using V = std::vector<std::string>;

namespace {

// Two parts side by side under an 800 x 500 screen: 50 pixels a unit, "A"
// at (300, 250) and "B" at (500, 250).
struct TwoParts : ::testing::Test {
  TestDriver d = kit::emptyScene();
  void SetUp() override {
    kit::start(d);
    kit::mainCamera();
    kit::part("A", {-2, 0, 0});
    kit::part("B", {2, 0, 0});
    // Drops whatever the journal holds by now, so that a test's first take() begins with its own
    // press.
    take();
  }
};

TEST_F(TwoParts, PressHoldAndReleaseOnAPart) {
  d.pressOn("A");
  d.frame();
  EXPECT_EQ(take(), (V{"A:enter", "A:down", "A:over"}));
  d.hold(2);
  // The frame of the press has no drag; from the next one on, each held frame gives an over and
  // then a drag.
  EXPECT_EQ(take(), (V{"A:over", "A:drag", "A:over", "A:drag"}));
  d.release();
  d.frame();
  EXPECT_EQ(take(), (V{"A:up", "A:button", "A:exit"}));
  d.hold(2);
  EXPECT_TRUE(take().empty());
}

TEST_F(TwoParts, ATouchThatStartsOnAnotherPartNeverReachesIt) {
  d.pressOn("B");
  d.hold(3);
  d.release();
  d.frame();
  V steps = take();
  // The first of the three held frames is the press itself, which gives three steps. The other two
  // give four and the release three.
  EXPECT_EQ(steps.size(), 10u);  // enter, down, over, 2 x (over, drag), up, button, exit
  // With a start of 0, rfind can match at the front only, so this asks whether the step begins
  // with "B:".
  for (const std::string& step : steps) EXPECT_EQ(step.rfind("B:", 0), 0u) << step;
}

TEST_F(TwoParts, ASwipeOffThePartEndsWithItsUpWhereverTheFingerIs) {
  d.pressOn("A");
  d.frame();
  d.moveOnto("B");
  d.frame();
  d.release();
  d.frame();
  EXPECT_EQ(take(),
            (V{"A:enter", "A:down", "A:over",            // press
               "A:exit", "B:enter", "B:over", "A:drag",  // slid onto B: B's over runs, A keeps the drag
               "A:up", "B:exit"}));                      // no up-as-button: released off A
}

TEST_F(TwoParts, ACancelledTouchGetsItsUpButIsNoButtonPress) {
  d.pressOn("A");
  d.frame();
  d.cancel();
  d.frame();
  EXPECT_EQ(take(), (V{"A:enter", "A:down", "A:over", "A:up", "A:exit"}));
}

TEST_F(TwoParts, OnlyThePrimaryPointerWorksTheParts) {
  d.pressOn("A", 1);
  d.frame();
  d.pressOn("B", 2);
  d.frame();
  d.release(2);
  d.frame();
  // Pointer 1 was down first and stays the primary one. The press and release of pointer 2 add no
  // step on B; A just gets its over and drag in those two frames.
  EXPECT_EQ(take(), (V{"A:enter", "A:down", "A:over", "A:over", "A:drag", "A:over", "A:drag"}));
}

TEST_F(TwoParts, StepsGoToEnabledComponentsOfActiveObjectsOnly) {
  // The object and its collider stay active; the probe alone is switched off.
  Find("A")->GetComponent<kit::TouchProbe>()->setEnabled(false);
  d.pressOn("A");
  d.frame();
  d.release();
  d.frame();
  EXPECT_TRUE(take().empty());
  Find("A")->GetComponent<kit::TouchProbe>()->setEnabled(true);
  d.pressOn("A");
  d.frame();
  Find("A")->SetActive(false);
  d.release();
  d.frame();
  EXPECT_EQ(take(), (V{"A:enter", "A:down", "A:over"}));  // switched off mid-press: nothing more
}

TEST_F(TwoParts, AToolButtonCanSendTheSameStepsByName) {
  // No frame is stepped: SendMessage runs the operation at once, under the name the probe
  // registers in MakeOps.
  SendMessage("A", "OnTouchDown");
  SendMessage("A", "OnTouchUp");
  EXPECT_EQ(take(), (V{"A:down", "A:up"}));
}

TEST(TouchSteps, NoMainCameraMeansNoCollidersAreTouched) {
  auto d = kit::emptyScene();
  kit::start(d);
  kit::part("A", {0, 0, 0});
  take();
  // The middle of the screen, where the part would lie under the camera the other tests use.
  d.press({400, 250});
  d.frame();
  EXPECT_TRUE(take().empty());
}

}  // namespace
