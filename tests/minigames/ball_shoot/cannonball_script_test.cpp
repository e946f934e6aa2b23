/*
 * Checks the three things the ball can meet in flight: the other cannon's catcher, something
 * deadly, or a wall. A catch scores, swaps the active cannon and moves the one that fired higher
 * up; a death starts the effects and ends the run; a bounce only sounds and reverses the ball.
 * Pushes are picked to reach one outcome each, with pushInto() working out the arc for a catch.
 */
#include "minigames/ball_shoot/cannonball_script.h"

#include <gtest/gtest.h>

#include "ball_shoot_kit.h"
#include "engine/animator.h"
#include "engine/renderer.h"
#include "minigames/frame/camera_follow.h"
#include "services/host_names.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::BallShootStage;

namespace {

TEST(Cannonball, ACatchScoresAndTheCannonThatFiredJumpsAboveTheOneThatCaught) {
  BallShootStage t;
  t.start();
  t.play();
  glm::vec3 catcher = t.cannon(1).position();
  glm::vec3 rot = t.cannon(0).eulerAngles();
  t.shoot(t.pushInto(1));
  float lowest = t.game().gameObject().position().y, last = lowest;
  // The condition runs again and again while the ball flies, so it also serves to compare each
  // camera height with the one before.
  bool neverDown = true;
  ASSERT_TRUE(t.until([&] {
    float y = t.game().gameObject().position().y;
    neverDown = neverDown && y >= last;
    last = y;
    return BallShootMain::score == 1;
  })) << "the ball reached "
      << t.ball().position().x << ", " << t.ball().position().y;
  EXPECT_TRUE(neverDown);
  EXPECT_EQ(t.text("txt_score"), "1");
  EXPECT_EQ(t.played("bs_bullseye"), 1u);
  EXPECT_EQ(t.cannon(1).GetComponent<Animator>()->currentState(), "cannonAnimback");
  EXPECT_EQ(BallShootMain::currentActiveCannon.get(), &t.cannon(1));
  EXPECT_FALSE(BallShootMain::activeCannon0);
  glm::vec3 moved = t.cannon(0).position();
  EXPECT_TRUE(moved.y >= catcher.y + 1 && moved.y <= catcher.y + 4) << moved.y;
  // The left wall is at -4.5 and the cannon keeps 1.5 away from it, so x lies between -3 and -1.
  EXPECT_TRUE(moved.x >= -4.5f + 1.5f && moved.x <= -1) << moved.x;
  EXPECT_NEAR(t.cannon(0).eulerAngles().z, rot.z, 1e-3);
  EXPECT_FALSE(t.cannon(0).GetComponent<CannonScript>()->enabled());
  EXPECT_TRUE(t.cannon(1).GetComponent<CannonScript>()->enabled());
  EXPECT_FALSE(CannonScript::isBallThrown);
  t.d.frame();
  EXPECT_EQ(t.ball().position(), catcher + glm::vec3(0, -0.29f, 1))
      << "the ball waits in the catching cannon";
  EXPECT_GT(t.game().gameObject().position().y, lowest) << "the camera climbs with the ball";
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(Cannonball, DeathCrashesShakesVibratesAndLeavesTheBurstWhereTheBallWas) {
  BallShootStage t;
  t.start();
  t.play();
  t.d.host().clear();
  // The sideways push carries the ball clear of its own cannon; falling back into it would end the
  // run without a crash.
  t.shoot({-2.5f, 1});
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_EQ(t.played("bs_crash"), 1u);
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::Vibrate, ""}}));
  EXPECT_GT(CameraFollow::Instance->shakeTimer, 0.7f);
  EXPECT_FLOAT_EQ(CameraFollow::Instance->shakeAmount, 0.14f);
  Object& burst = t.d.require("Burst");
  EXPECT_EQ(burst.parent(), nullptr);
  EXPECT_NEAR(glm::distance(glm::vec2(burst.position()), glm::vec2(t.ball().position())), 0, 1e-4);
  double crash = t.timeOf("bs_crash");
  // The two waits, 0.45 s and then 0.1 s, close in on the half second between the crash and the
  // game over sound.
  t.d.seconds(0.45);
  EXPECT_EQ(t.played("mg_game_over"), 0u);
  t.d.seconds(0.1);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  EXPECT_NEAR(t.timeOf("mg_game_over") - crash, 0.5, 1.0 / 60 + 1e-6);
  t.d.seconds(0.3);
  EXPECT_FALSE(t.ball().GetComponent<SpriteRenderer>()->enabled()) << "the ball is gone from view";
}

TEST(Cannonball, AWallBounceSoundsAndTheBallGoesOn) {
  BallShootStage t;
  t.start();
  t.play();
  // At 9 a second the ball covers the 2.5 units from the cannon to the left wall in under 0.3 s.
  t.shoot({-9, 8});
  ASSERT_TRUE(t.until([&] { return t.played("bs_reflect") > 0; }, 2));
  EXPECT_GT(t.ball().GetComponent<Rigidbody2D>()->velocity().x, 0) << "bounced off the left wall";
}

}  // namespace
