/*
 * Sets a block or ball in the snake's way, steps frames and checks how the head climbs, steers,
 * wears down blocks and takes balls. A block or ball carries its value in its object name, so the
 * tests set names to choose values. The run's state, such as moveUp and the score, is static and
 * shared with the camera's controller. parts() counts the head too, so a new run has five.
 */
#include "minigames/snake/snake_control.h"

#include <gtest/gtest.h>

#include "snake_kit.h"

using namespace eng;
using kit::SnakeStage;

namespace {

TEST(SnakeControl, ARunStartsWithTheHeadAndFourSegmentsClimbingEverFaster) {
  SnakeStage t;
  t.play();
  EXPECT_EQ(t.parts(), 5u);
  t.d.frame();
  EXPECT_EQ(t.lives(), "5");
  float y = t.head().position().y, speed = t.control().speed;
  t.d.frame();
  EXPECT_NEAR(t.control().speed - speed, 0.0001f, 1e-7);
  // The climb uses the speed after its increase: the old speed would be off by 0.0001, ten times
  // the tolerance.
  EXPECT_NEAR(t.head().position().y - y, t.control().speed, 1e-5) << "a climb a frame";
  // One more increase would give 0.20005, so the first of these frames already meets the limit.
  t.control().speed = 0.19995f;
  t.d.frames(3);
  EXPECT_FLOAT_EQ(t.control().speed, 0.2f) << "at most 0.2 a frame";
  EXPECT_FLOAT_EQ(SnakeControl::offset, 0.6f);
}

TEST(SnakeControl, AFingerHeldDownSteersTheHeadButNeverOffTheScreen) {
  SnakeStage t;
  t.play();
  t.d.press({540, 700});
  t.d.frame();
  float x = t.head().position().x;
  t.d.move({0, 700});
  t.d.frame();
  EXPECT_LT(t.head().position().x, x);
  t.d.frames(60);
  EXPECT_FLOAT_EQ(t.head().position().x, -4.5f + 0.5f) << "the left edge less half a unit";
  t.d.move({1080, 700});
  t.d.frames(60);
  EXPECT_FLOAT_EQ(t.head().position().x, 4.5f - 0.5f);
}

TEST(SnakeControl, ABlockOfSevenTakesTheThreeSegmentsAndEndsTheRunShowingThree) {
  SnakeStage t;
  t.play();
  t.setBlock(1, 7);
  t.headUnder(1);
  t.withSegments(3);
  ASSERT_TRUE(t.until([&] { return !SnakeControl::moveUp; }));
  EXPECT_EQ(t.control().blockValue, 7);
  uint64_t last = Time::frameCount();
  // Three segments pay for three points, 7 down to 4, which leaves the head alone. The fourth tick
  // finds no segment to take, brings the block to 3 and ends the run.
  for (int tick = 1; tick <= 4; ++tick) {
    std::string left = std::to_string(7 - tick);
    ASSERT_TRUE(t.until([&] { return t.block(1).name() == left; }, 1)) << tick;
    if (tick > 1) {
      EXPECT_EQ(Time::frameCount() - last, 3u) << "a point every three frames";
    }
    last = Time::frameCount();
    EXPECT_EQ(t.parts(), static_cast<size_t>(tick < 4 ? 4 - tick : 1)) << "the tail goes with each point";
  }
  EXPECT_EQ(t.played("sn_hit"), 3u);
  EXPECT_EQ(t.block(1).child(0)->GetComponent<TextMesh>()->text(), "3");
  EXPECT_EQ(t.lives(), "0");
  EXPECT_TRUE(t.shown("GameOverMenu")) << "no video to offer";
}

TEST(SnakeControl, ABlockOfFourWithThreeSegmentsEndsTheRunAndBreaksTheBlockWhichScores) {
  SnakeStage t;
  t.play();
  t.setBlock(2, 4);
  t.headUnder(2);
  t.withSegments(3);
  // Row and block are held from here on, because breaking the block places a new row and row()
  // then returns that one.
  Object& row = t.row();
  Object& block = t.block(2);
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_FALSE(block.activeSelf());
  // The neighbours' colliders go off as well, so nothing in this row can be hit again.
  for (Object* b : row.children()) EXPECT_FALSE(b->GetComponent<Collider2D>()->enabled());
  // The run ended before the block broke, so the menu shows the score before it.
  EXPECT_EQ(SnakeCamControl::score, 1);
  EXPECT_EQ(t.game().frame.scoreDisplay->text, "1");
  EXPECT_EQ(t.played("sn_point"), 1u);
  EXPECT_NE(&t.row(), &row) << "the next row is placed";
}

TEST(SnakeControl, SteeringIsIgnoredWhileABlockIsWornDown) {
  SnakeStage t;
  t.play();
  // At a point every three frames, the six frames below wear off about two, so the block is still
  // there at the end.
  t.setBlock(1, 19);
  t.headUnder(1);
  ASSERT_TRUE(t.until([&] { return !SnakeControl::moveUp; }));
  glm::vec3 at = t.head().position();
  t.d.press({0, 700});
  t.d.frames(6);
  EXPECT_EQ(t.head().position(), at);
}

TEST(SnakeControl, ABallNamedThreeAddsThreeSegmentsAndAPoint) {
  SnakeStage t;
  t.play();
  Object& ball = t.ballAhead("3");
  size_t before = t.parts();
  ASSERT_TRUE(t.until([&] { return !ball.activeSelf(); }, 1));
  EXPECT_EQ(t.parts(), before + 3);
  EXPECT_EQ(t.text("txt_score"), "1");
  EXPECT_EQ(t.played("sn_ball"), 1u);
  EXPECT_TRUE(t.shown("CircleParticle"));
  t.d.seconds(0.5);
  EXPECT_FALSE(t.shown("CircleParticle")) << "the effect goes out once played";
  EXPECT_TRUE(t.d.logged("Ovde gasi particle"));
}

TEST(SnakeControl, ADiamondIsTakenAndCountsNothing) {
  SnakeStage t;
  t.play();
  Object& ball = t.ballAhead("Diamond");
  size_t before = t.parts();
  ASSERT_TRUE(t.until([&] { return !ball.activeSelf(); }, 1));
  EXPECT_EQ(t.parts(), before);
  EXPECT_EQ(t.text("txt_score"), "0");
  EXPECT_TRUE(t.shown("DiamondParticle"));
  EXPECT_EQ(SnakeCamControl::diamonds, 0);
}

TEST(SnakeControl, ABlockOrBallWhoseNameIsNoNumberIsPassedOver) {
  SnakeStage t;
  t.play();
  // The name starts with a digit, so a parse that stops at the first other character, as std::stoi
  // does, would take it for 3.
  Object& ball = t.ballAhead("3 segments");
  t.d.frames(30);
  EXPECT_TRUE(ball.activeSelf());
  EXPECT_EQ(t.parts(), 5u);
  EXPECT_EQ(t.d.errors(), 0u);
}

}  // namespace
