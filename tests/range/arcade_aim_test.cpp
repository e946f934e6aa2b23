/*
 * Holds the stick for a known time and compares the aim point before and after, once in an arcade
 * mode and once in the precision mode.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/camera.h"

using namespace eng;

namespace {

using Aim = kit::Arcade;

TEST_F(Aim, TheStickMovesTheAimPointInsideTheView) {
  startMode(range::kMoles);
  const glm::vec2 from = glm::vec2(range().aimPos->position());
  stick({1, 0});
  d.seconds(0.5);
  EXPECT_NEAR(range().aimPos->position().x - from.x, 0.6f, 0.03f) << "1.2 units a second";
  // Long enough to reach the edge, so the next check measures the limit and not the speed.
  d.seconds(5);
  glm::vec3 v = Camera::main()->worldToViewportPoint(range().aimPos->position());
  EXPECT_NEAR(v.x, 0.96f, 1e-3) << "held inside the view";
  stick({0, 0});
  // With the stick released the aim point rests, and the mark has 20 frames to close the gap.
  d.frames(20);
  EXPECT_NEAR(aimPoint().x, range().aimPos->position().x, 1e-3) << "the mark follows";
}

TEST_F(Aim, ThePrecisionModeLeavesTheAimPointAlone) {
  play(4, 0);
  const glm::vec3 at = range().aimPos->position();
  stick({1, 1});
  d.seconds(1);
  EXPECT_EQ(range().aimPos->position(), at);
}

}  // namespace
