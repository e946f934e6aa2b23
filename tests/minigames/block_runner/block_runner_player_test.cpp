/*
 * Checks the block's own motion: its steady run, the jump, the spin, the landing and the fall
 * after a death. canJump ties these together: a jump clears it, touching the ground or a pillar
 * sets it again, and a tap counts only while it is set. Since a frame is exactly one physics step,
 * the tests can compare position, angle and speed frame by frame.
 */
#include "minigames/block_runner/block_runner_player.h"

#include <gtest/gtest.h>

#include "block_runner_kit.h"
#include "minigames/frame/camera_follow.h"
#include "services/host_names.h"

using namespace eng;
using kit::BlockRunnerStage;

namespace {

float turn(Object& o) { return o.eulerAngles().z; }

TEST(BlockRunnerBlock, ItRunsAFifthOfAUnitEachPhysicsStepOnceThePlayStarts) {
  BlockRunnerStage t;
  t.start();
  float x = t.block().position().x;
  t.d.frames(10);
  EXPECT_EQ(t.block().position().x, x) << "it waits for play";
  t.play();
  // The position is read again after the click, so that frames spent on the button do not count as
  // running.
  x = t.block().position().x;
  for (int step = 0; step < 5; ++step) {
    t.d.frame();
    EXPECT_NEAR(t.block().position().x - x, 0.2, 1e-4);
    x = t.block().position().x;
  }
}

TEST(BlockRunnerBlock, ATapJumpsAtFifteenATapInTheAirDoesNothingAndItSpinsOnlyInTheAir) {
  BlockRunnerStage t;
  t.start();
  t.play();
  t.d.frames(5);
  EXPECT_NEAR(turn(t.block()), 0, 0.1);
  t.d.press({960, 700});
  t.d.frame();
  EXPECT_FLOAT_EQ(t.body().velocity().y, 15) << "an impulse of 15 on a mass of 1";
  EXPECT_EQ(t.played("rn_jump"), 1u);
  EXPECT_FALSE(t.runner().canJump);
  t.d.release();
  t.d.frame();
  // The angle is read after the release frame, when the block is already in the air, so the next
  // frame holds one full step of the spin.
  float before = turn(t.block());
  t.d.frame();
  EXPECT_NEAR(turn(t.block()) - before, 7.25f, 1e-3) << "a step's turn, counter-clockwise";
  float vy = t.body().velocity().y;
  t.tap();
  EXPECT_EQ(t.played("rn_jump"), 1u) << "no jump from the air";
  EXPECT_LT(t.body().velocity().y, vy);

  ASSERT_TRUE(t.until([&] { return t.runner().canJump; }, 2));
  EXPECT_EQ(t.played("rn_landing"), 1u);
  // The block may land tilted; thirty frames let it settle before the angle is compared.
  t.d.frames(30);
  float resting = turn(t.block());
  t.d.frames(5);
  EXPECT_NEAR(turn(t.block()), resting, 1e-3) << "no spin on the ground";
  t.tap();
  EXPECT_EQ(t.played("rn_jump"), 2u) << "a tap right after landing jumps";
}

TEST(BlockRunnerBlock, APillarIsGroundToLandOn) {
  BlockRunnerStage t;
  t.start({"Pilar"});
  // The pillar is already placed by now, so the full pool affects only the obstacles that come
  // after it.
  t.widenPool();
  t.play();
  // The pillar stands at 14, so this jump starts 9.5 before it, much earlier than the 5 that
  // clears the saw, and the arc comes down on its top.
  t.jumpAt(4.5f);
  ASSERT_TRUE(t.until([&] { return t.runner().canJump; }, 2));
  EXPECT_EQ(t.played("rn_landing"), 1u);
  EXPECT_GT(t.block().position().y, -2) << "on top of the pillar, above the ground";
  t.tap();
  EXPECT_EQ(t.played("rn_jump"), 2u);
}

TEST(BlockRunnerBlock, OnDeathItHopsAndFallsThroughTheGroundTheViewShakesAndThePhoneVibrates) {
  BlockRunnerStage t;
  t.start();
  t.play();
  t.d.frames(10);
  t.d.host().clear();
  float vy = t.body().velocity().y;
  t.hazardAhead();
  ASSERT_TRUE(t.until([&] { return !BlockRunnerMain::gameOn; }, 0.5));
  // The margin of 0.7 leaves room for gravity acting in the same step as the impulse.
  EXPECT_NEAR(t.body().velocity().y - vy, 10, 0.7) << "an impulse of 10 up";
  EXPECT_EQ(t.played("rn_death"), 1u);
  EXPECT_FALSE(t.runner().moveParticles->activeSelf());
  EXPECT_TRUE(t.runner().deathParticles->activeSelf());
  EXPECT_FALSE(t.block().GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 1u);
  CameraFollow& follow = *CameraFollow::Instance;
  EXPECT_FLOAT_EQ(follow.shakeAmount, 0.14f);
  EXPECT_NEAR(follow.shakeTimer, 0.75f, 0.03f);
  float x = t.block().position().x;
  t.d.seconds(1.5);
  EXPECT_LT(t.block().position().y, -5) << "through the ground";
  EXPECT_FLOAT_EQ(t.block().position().x, x) << "it runs no more";
  // With its collider off the block passes through the ground, so no landing sounds.
  EXPECT_EQ(t.played("rn_landing"), 0u);
}

TEST(BlockRunnerBlock, ThePauseMenusButtonsAreNoJump) {
  BlockRunnerStage t;
  t.start();
  t.play();
  t.d.frames(5);
  t.back();
  ASSERT_TRUE(t.shown("PauseMenu"));
  float x = t.block().position().x;
  t.d.clickUI("btn_resume");
  EXPECT_EQ(t.played("rn_jump"), 0u);
  t.d.frames(5);
  EXPECT_TRUE(t.runner().canJump);
  EXPECT_GT(t.block().position().x, x);
  t.back();
  t.back();
  EXPECT_TRUE(t.shown("PauseMenu")) << "the back key pauses and keeps paused";
}

}  // namespace
