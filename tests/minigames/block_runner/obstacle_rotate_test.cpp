/*
 * Switches obstacles of the block runner scene off and on again, because it is the activation that
 * picks an animator state, and reads the outcome from the Animator and ObstacleRotate components.
 * A second test measures one frame of the saw's turn. The last builds a bare object instead of
 * using the scene's, to reach the case with neither animator nor spinning part.
 */
#include "minigames/block_runner/obstacle_rotate.h"

#include <gtest/gtest.h>

#include "block_runner_kit.h"
#include "engine/animator.h"

using namespace eng;
using kit::BlockRunnerStage;

namespace {

TEST(BlockRunnerObstacle, EachShowPlaysItsMovementFromARandomPointOrNoneWithoutAFlag) {
  struct Case {
    const char* obstacle;
    const char* state;  // nullptr: the animator stays off
  };
  const Case cases[] = {
      {.obstacle = "Obstacle1", .state = nullptr},
      {.obstacle = "Obstacle2", .state = "ObstacleMoveLeftRight"},
      {.obstacle = "Obstacle3", .state = "ObstacleMoveUpDown"},
      {.obstacle = "Obstacle4", .state = "ObstacleMoveLeftRightInMiddle"},
      {.obstacle = "Obstacle5", .state = "ObstacleMoveUpDownWholeScreen"},
      {.obstacle = "Pilar", .state = nullptr},
  };
  BlockRunnerStage t;
  t.start();
  for (const Case& c : cases) {
    Object& o = t.obstacle(c.obstacle);
    o.SetActive(false);
    o.SetActive(true);
    auto& animator = o.RequireComponent<Animator>();
    EXPECT_TRUE(o.RequireComponent<ObstacleRotate>().rotate) << c.obstacle;
    EXPECT_EQ(animator.enabled(), c.state != nullptr) << c.obstacle;
    if (!c.state) continue;
    EXPECT_EQ(animator.currentState(), c.state);
    // No frame has run since the activation, so this is the start point itself and not progress of
    // the clip. The state name is the same on both shows; the point in the cycle is what can
    // differ.
    double first = animator.normalizedTime();
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_NE(animator.normalizedTime(), first) << c.obstacle << ": another point of the cycle";
  }
}

TEST(BlockRunnerObstacle, ItsSawTurnsAFrameAtATime) {
  BlockRunnerStage t;
  t.start();
  Object& saw = *t.obstacle("Obstacle1").RequireComponent<ObstacleRotate>().rotatingTransform;
  t.obstacle("Obstacle1").SetActive(true);
  float before = saw.localEulerAngles().z;
  t.d.frame();
  EXPECT_NEAR(saw.localEulerAngles().z - before, 7.25f, 1e-3);
}

TEST(BlockRunnerObstacle, AnObstacleWithoutAnimatorOrSpinningPartIsShownAllTheSame) {
  BlockRunnerStage t;
  t.start();
  Object* bare = CreateObject("ObstacleBare");
  bare->SetActive(false);
  // The flag is set while the object is still off, so the show that follows already finds it.
  bare->AddComponent<ObstacleRotate>()->moveUpDown = true;
  bare->SetActive(true);
  t.d.frame();
  EXPECT_TRUE(bare->activeInHierarchy());
  EXPECT_EQ(t.d.errors(), 0u);
}

}  // namespace
