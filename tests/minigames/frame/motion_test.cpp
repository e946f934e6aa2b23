/*
 * Checks the two motion helpers on plain numbers, with no scene: a step toward a point and a float
 * comparison.
 */
#include "minigames/frame/motion.h"

#include <gtest/gtest.h>

namespace {

using minigames::approximately;
using minigames::moveTowards;

TEST(Motion, AStepTowardAPointNeverPassesIt) {
  struct Case {
    glm::vec2 from, to;
    float step;
    glm::vec2 expected;
  };
  // The second row is a 3-4-5 triangle: a step of 1 over a distance of 5 gives a fifth of each
  // side, 0.6 and 0.8. The fourth has no direction, so dividing by its length would give NaN.
  const Case cases[] = {
      {.from = {0, 0}, .to = {10, 0}, .step = 0.2f, .expected = {0.2f, 0}},
      {.from = {0, 0}, .to = {3, 4}, .step = 1, .expected = {0.6f, 0.8f}},
      {.from = {0, 0}, .to = {0.1f, 0}, .step = 0.2f, .expected = {0.1f, 0}},  // within reach: there
      {.from = {5, 5}, .to = {5, 5}, .step = 1, .expected = {5, 5}},
      {.from = {1, 1}, .to = {2, 2}, .step = 0, .expected = {1, 1}},  // a frame of no time
  };
  for (const Case& c : cases) {
    glm::vec2 at = moveTowards(c.from, c.to, c.step);
    EXPECT_NEAR(at.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-6f);
  }
}

TEST(Motion, ApproximatelyForgivesRoundingOnly) {
  EXPECT_TRUE(approximately(115.f, 115.f));
  // Floats near 1000 lie about 6e-5 apart, so this sum is two steps away.
  EXPECT_TRUE(approximately(1000.f, 1000.f + 1e-4f));
  EXPECT_TRUE(approximately(0.f, 1e-7f));
  EXPECT_FALSE(approximately(115.f, 115.01f));
  EXPECT_FALSE(approximately(0.f, 1e-3f));
}

}  // namespace
