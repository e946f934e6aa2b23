/*
 * Presses, moves and releases a finger on the stick and reads the two input axes after each step.
 */
#include "range/touch_stick.h"

#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct Stick : kit::Range {
  RectTransform& pad() { return object("Stick").RequireComponent<RectTransform>(); }
};

TEST_F(Stick, ThumbOffTheMiddleSetsTheAxesAndLettingGoCentresThem) {
  play(4, 0);
  const glm::vec2 middle = pad().screenRect().center();
  const float radius = pad().width() / 2;
  // This point is 1.118 radii from the middle, outside the rim. Its direction is kept and its
  // length cut to 1: 0.5 / 1.118 = 0.4472 and -1 / 1.118 = -0.8944.
  d.press(middle + glm::vec2(radius / 2, -radius));
  d.frames(2);
  EXPECT_NEAR(Input::axis("Horizontal"), 0.4472f, 1e-3) << "held inside the rim";
  EXPECT_NEAR(Input::axis("Vertical"), -0.8944f, 1e-3);
  d.move(middle + glm::vec2(-radius / 4, 0));
  d.frames(2);
  EXPECT_NEAR(Input::axis("Horizontal"), -0.25f, 1e-3);
  d.release();
  d.frames(2);
  EXPECT_EQ(Input::axis("Horizontal"), 0.f);
  EXPECT_EQ(Input::axis("Vertical"), 0.f);
}

}  // namespace
