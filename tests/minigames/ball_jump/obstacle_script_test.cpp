/*
 * Samples the local z angle of the obstacle's first child before and after sixty frames, so a
 * steady spin shows as a difference while the parent stays unrotated.
 */
#include "minigames/ball_jump/obstacle_script.h"

#include <gtest/gtest.h>

#include "ball_jump_kit.h"

using kit::BallJumpStage;

namespace {

TEST(ObstacleScript, ItsFirstChildTurnsFiftyDegreesASecondCounterClockwise) {
  BallJumpStage t;
  t.start();
  eng::Object& spinner = *t.game().firstObstacle->child(0);
  float before = spinner.localEulerAngles().z;
  t.d.frames(60);
  EXPECT_NEAR(spinner.localEulerAngles().z - before, 50, 0.01f);
  EXPECT_EQ(t.game().firstObstacle->localEulerAngles(), glm::vec3(0)) << "the obstacle itself stays";
}

}  // namespace
