#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "range/linear_targets.h"

using namespace eng;

namespace {

using Sliding = kit::Arcade;

TEST_F(Sliding, SlidingTargetsLeaveInTurnAndStayAtTheirGoal) {
  startMode(range::kSlidingTargets);
  auto& line = *range().linearTargets->child(0)->GetComponent<LinearTargetControl>();
  const glm::vec3 from = line.gameObject().position();
  ASSERT_EQ(line.targets.size(), 4u);
  Object& first = *line.targets[0];
  Object& second = *line.targets[1];
  EXPECT_TRUE(first.activeSelf()) << "the first leaves at once";

  // The next leaves spawnTime later from the line's place, and slides at
  // the line's speed straight at its goal, at depth 0.
  for (int i = 0; i < 600 && !second.activeSelf(); ++i) d.frame();
  EXPECT_NEAR(second.position().x, from.x, line.targetMoveSpeed / 60 + 1e-4);
  const float x0 = second.position().x;
  d.seconds(1);
  EXPECT_NEAR(second.position().x - x0, line.targetMoveSpeed, 0.02f);
  EXPECT_EQ(second.position().z, 0.f);
  EXPECT_NEAR(first.position().x - second.position().x, line.targetMoveSpeed * line.spawnTime, 0.05f);

  // At its goal it stays, until its turn comes again: then it starts over
  // with the hit points it has left.
  for (int i = 0; i < 60 * 20 && first.position().x != line.moveToPos.x; ++i) d.frame();
  EXPECT_EQ(glm::vec2(first.position()), glm::vec2(line.moveToPos));
  auto& target = *first.GetComponent<LinearTarget>();
  target.HP = 2;
  for (int i = 0; i < 60 * 20 && first.position().x == line.moveToPos.x; ++i) d.frame();
  EXPECT_NEAR(first.position().x, from.x, line.targetMoveSpeed / 60 + 1e-4);
  EXPECT_EQ(target.HP, 2);
}

}  // namespace
