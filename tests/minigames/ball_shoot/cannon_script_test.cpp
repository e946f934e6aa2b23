/*
 * Follows one shot from the held aim to the launch. aim() presses, pulls and holds for a frame;
 * the release hides the dots and kicks the barrel, and the ball leaves 0.2 s later. From then on
 * isBallThrown blocks new aims. The tests compare barrel, dots and ball velocity with the push
 * that was asked for.
 */
#include "minigames/ball_shoot/cannon_script.h"

#include <gtest/gtest.h>

#include "ball_shoot_kit.h"
#include "engine/physics2d.h"

using namespace eng;
using kit::BallShootStage;

namespace {

TEST(Cannon, HoldingAnAimTurnsTheBarrelAndLaysTheDotsOnTheFlightAtTenthsOfASecond) {
  BallShootStage t;
  t.start();
  t.play();
  glm::vec2 push{1.5f, 9};
  t.aim(push);
  Object& c = t.cannon(0);
  EXPECT_NEAR(c.eulerAngles().z, glm::degrees(std::atan2(push.y, push.x)), 0.05);
  auto& dots = c.GetComponent<CannonScript>()->trajectoryPoints;
  ASSERT_EQ(dots.size(), 10u);
  glm::vec3 from = c.position();
  for (size_t i = 0; i < dots.size(); ++i) {
    // The first dot stands 0.1 s into the flight: a push of (1.5, 9) puts it 0.15 to the right and
    // 0.9 - 0.049 = 0.851 up from the cannon.
    float s = 0.1f * static_cast<float>(i + 1);
    ASSERT_TRUE(dots[i]->activeSelf()) << i;
    glm::vec3 at = dots[i]->position();
    EXPECT_NEAR(at.x, from.x + push.x * s, 2e-3) << i;
    EXPECT_NEAR(at.y, from.y + push.y * s - 0.5f * 9.81f * s * s, 2e-3) << i;
    EXPECT_EQ(at.z, 2) << i;
  }
  EXPECT_FALSE(t.shown("Dot1_0")) << "the other cannon's dots stay hidden";
  EXPECT_EQ(t.ball().position(), glm::vec3(from.x, from.y - 0.29f, 1)) << "the ball waits in the cannon";
}

TEST(Cannon, TheReleaseKicksTheBarrelAndFiresAFifthOfASecondLaterWithThePushAsked) {
  BallShootStage t;
  t.start();
  t.play();
  glm::vec2 push{1, 8};
  t.aim(push);
  // The release is handled in the next frame, so the delay is counted from that frame's time.
  double released = Time::time() + 1.0 / 60;
  t.d.release();
  t.d.frame();
  EXPECT_FALSE(t.shown("Dot0_0"));
  EXPECT_EQ(t.cannon(0).GetComponent<Animator>()->currentState(), "cannonAnim");
  EXPECT_EQ(t.played("bs_shot"), 0u);
  auto& body = *t.ball().GetComponent<Rigidbody2D>();
  t.until([&] { return CannonScript::isBallThrown; }, 0.5);
  EXPECT_NEAR(t.timeOf("bs_shot") - released, 0.2, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(body.velocity().x, push.x, 0.05);
  EXPECT_NEAR(body.velocity().y, push.y, 0.25) << "one step of the pull at most";
  EXPECT_EQ(body.gravityScale(), 1);
  EXPECT_TRUE(t.ball().GetComponent<Collider2D>()->enabled());
}

TEST(Cannon, ATouchWhileTheBallFliesIsNoAim) {
  BallShootStage t;
  t.start();
  t.play();
  t.shoot({0.5f, 9});
  t.d.seconds(0.3);
  ASSERT_TRUE(CannonScript::isBallThrown);
  float before = t.cannon(0).eulerAngles().z;
  // This pull would turn the barrel far to the left, so an unchanged angle shows that the aim was
  // ignored.
  t.aim({-3, 2});
  EXPECT_EQ(t.cannon(0).eulerAngles().z, before);
  EXPECT_FALSE(t.shown("Dot0_0"));
}

// Resuming by the pause menu's button must not fire the ball.
TEST(Cannon, ThePauseMenusResumeTapIsNoShot) {
  BallShootStage t;
  t.start();
  t.play();
  t.back();
  t.d.clickUI("btn_resume");
  ASSERT_EQ(Time::timeScale(), 1);
  t.d.seconds(0.5);
  EXPECT_EQ(t.played("bs_shot"), 0u);
  EXPECT_FALSE(CannonScript::isBallThrown);
}

}  // namespace
