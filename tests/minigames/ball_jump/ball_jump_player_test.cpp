/*
 * Checks how the ball moves: it floats until play, rises at a fixed speed on each tap, is pushed
 * sideways by taps and walls, and stops for good on an obstacle. Most tests switch its gravity off
 * and set its velocity themselves, so that a kick can be read straight from the velocity. Sideways
 * kicks add up, while the rise is replaced each time.
 */
#include "minigames/ball_jump/ball_jump_player.h"

#include <gtest/gtest.h>

#include "ball_jump_kit.h"

using namespace eng;
using kit::BallJumpStage;

namespace {

TEST(BallJumpPlayer, TheBallFloatsUntilPlayAndThenFallsAtOneAndAHalfTimesTheWorldsPull) {
  BallJumpStage t;
  t.start();
  glm::vec3 at = t.ball().position();
  t.d.seconds(1);
  EXPECT_EQ(t.ball().position(), at) << "before play";
  t.d.clickUI("btn_play");
  EXPECT_FLOAT_EQ(t.body().gravityScale(), 1.5f);
  t.d.seconds(0.2);
  EXPECT_LT(t.ball().position().y, at.y);
}

TEST(BallJumpPlayer, EveryTapLeavesTheBallRisingAtSevenAndAHalfAndKicksItToOneSide) {
  BallJumpStage t;
  t.play();
  t.holdBall({0, 0});
  t.tap();
  // The kick 5 x (0.2, 1) adds 1 to the sideways speed of a ball of mass 1;
  // the rise is set whatever the kick.
  EXPECT_NEAR(t.body().velocity().x, 1, 1e-4);
  EXPECT_NEAR(t.body().velocity().y, 7.5f, 1e-4);
  t.tap();
  EXPECT_NEAR(t.body().velocity().x, 2, 1e-4) << "the same way again: no cap";
  EXPECT_NEAR(t.body().velocity().y, 7.5f, 1e-4);
}

TEST(BallJumpPlayer, AWallThrowsTheBallBackAndTheTapsKickTheOtherWayFromThen) {
  BallJumpStage t;
  t.play();
  t.holdBall({3.2f, 0});
  t.body().setVelocity({4, 0});
  ASSERT_TRUE(t.player().goRight);
  // The limit of 30 frames lets a missed wall fail the next check instead of looping forever.
  for (int f = 0; f < 30 && t.player().goRight; ++f) t.d.frame();
  EXPECT_FALSE(t.player().goRight);
  EXPECT_EQ(t.played("bj_wall_hit"), 1u);
  // No pull and no friction: the wall's kick 3 x (-0.2, 1) is all of the rise.
  EXPECT_NEAR(t.body().velocity().y, 3, 0.05);
  EXPECT_LT(t.body().velocity().x, 0);
  // The speed after the bounce is kept so that the tap's own share, 5 x 0.2 = 1 to the left, can
  // be told apart from it.
  float vx = t.body().velocity().x;
  t.tap();
  EXPECT_NEAR(t.body().velocity().x, vx - 1, 0.05) << "the tap kicks left now";
}

TEST(BallJumpPlayer, AfterThreeObstaclesTheKickIsFiveAndThreeQuarters) {
  BallJumpStage t;
  t.play();
  // Three obstacles at a quarter each: 5 + 0.75 = 5.75, giving a sideways kick of 1.15.
  BallJumpPlayer::sideForceMultiplier = 5.75f;
  t.holdBall({0, 0});
  t.tap();
  EXPECT_NEAR(t.body().velocity().x, 5.75f * 0.2f, 1e-4);
  t.player().goRight = false;
  // Stops the ball again, since the new kick would otherwise add to the 1.15 already there.
  t.holdBall({0, 0});
  t.tap();
  EXPECT_NEAR(t.body().velocity().x, -5.75f * 0.2f, 1e-4);
}

TEST(BallJumpPlayer, TouchingAnObstacleStopsTheBallDeadAndEndsTheRun) {
  BallJumpStage t;
  t.play();
  Object& obstacle = *t.game().firstObstacle;
  // Starts 1.2 below the obstacle and moves up at 6 a second, so contact comes well within the 30
  // frames allowed.
  t.holdBall(glm::vec2(obstacle.position()) + glm::vec2(0, -1.2f));
  t.body().setVelocity({0, 6});
  ASSERT_TRUE(BallJumpMain::gameOn);
  for (int f = 0; f < 30 && BallJumpMain::gameOn; ++f) t.d.frame();
  EXPECT_TRUE(t.d.logged("game over"));
  EXPECT_FALSE(BallJumpMain::gameOn);
  glm::vec3 at = t.ball().position();
  t.d.seconds(0.5);
  EXPECT_EQ(t.ball().position(), at);
  EXPECT_EQ(t.body().velocity(), glm::vec2(0));
  EXPECT_FALSE(t.ball().GetComponent<CircleCollider2D>()->enabled());
  EXPECT_TRUE(t.shown("GameOverMenu"));
  t.tap();
  EXPECT_EQ(t.body().velocity(), glm::vec2(0)) << "no kicks after the end";
}

TEST(BallJumpPlayer, ATapOnThePausedGameIsNoKick) {
  BallJumpStage t;
  t.play();
  t.holdBall({0, 0});
  t.back();
  ASSERT_TRUE(t.shown("PauseMenu"));
  // The click on resume is itself a touch on the screen, and it must neither kick the ball nor
  // sound as a tap.
  t.d.clickUI("btn_resume");
  EXPECT_EQ(t.body().velocity(), glm::vec2(0));
  EXPECT_EQ(t.played("bj_tap"), 0u);
}

}  // namespace
