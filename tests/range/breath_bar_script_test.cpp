/*
 * Calls the sway's own methods on the bar's child and watches the gun that it moves. MoveAim picks
 * a point and StopSway ends the drift, while the breath animation starts sways by itself, so the
 * tests keep their waits short or stop the sway first.
 */
#include "range/breath_bar_script.h"

#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct Breath : kit::Range {
  BreathBarScript& sway() { return range().breathBar->child(0)->RequireComponent<BreathBarScript>(); }
};

TEST_F(Breath, EachBreathSwaysTheRoundsGunTowardAPointNearIt) {
  play(4, 0);
  EXPECT_EQ(sway().aimTransform.get(), range().gun.get());
  EXPECT_EQ(sway().maxMove, 0.75f);
  const glm::vec3 from = gun().position();
  sway().MoveAim();
  const glm::vec2 to = sway().nextPos;
  // Each axis is limited separately: a gun at x = 1 may be sent to any x from 0.25 to 1.75.
  EXPECT_LE(std::abs(to.x - from.x), 0.75f);
  EXPECT_LE(std::abs(to.y - from.y), 0.75f);
  d.frame();
  const float before = glm::distance(glm::vec2(gun().position()), to);
  d.seconds(1);
  EXPECT_LT(glm::distance(glm::vec2(gun().position()), to), before) << "the gun drifts toward the point";
  sway().StopSway();
  const glm::vec3 held = gun().position();
  d.frames(10);
  EXPECT_NEAR(gun().position().x, held.x, 2e-3) << "stopped (the breath animation's next sway aside)";
}

TEST_F(Breath, ASniperRifleSwaysLessAndNoGunSwaysWhileItIsReloaded) {
  play(1, 0);
  EXPECT_EQ(sway().minMove, -0.25f);
  EXPECT_EQ(sway().maxMove, 0.25f);
  tap("btn_reload");
  d.frames(2);
  sway().StopSway();
  // A marker value: if MoveAim began a sway it would set a new time, so finding exactly 1
  // afterwards shows that it returned early.
  sway().timeToMove = 1;
  sway().MoveAim();
  EXPECT_EQ(sway().timeToMove, 1) << "no sway starts while the gun goes down";
}

TEST_F(Breath, TheBreathAnimationCallsTheSwayAtTheLevelsPace) {
  play(4, 0);
  auto& animator = range().breathBar->child(0)->RequireComponent<Animator>();
  EXPECT_EQ(animator.speed(), 1.f) << "every level of the file breathes at 1";
  sway().timeToMove = 5;
  d.seconds(3.3);
  EXPECT_LT(sway().timeToMove, 2) << "a new sway began within a breath";
}

}  // namespace
