/*
 * Runs the pop-up mode for half a minute to bound how many targets stand at once, then follows
 * single targets switched on by hand. The holder is what gets activated and animated, while the
 * script with the hit points and the random time sits on its first child. Single targets are taken
 * only after the manager is cleared.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/animator.h"
#include "range/rotating_targets.h"

using namespace eng;

namespace {

struct PopUps : kit::Arcade {
  RotatingTargetManager& manager() { return *range().gameObject().GetComponent<RotatingTargetManager>(); }
  int up() {
    int n = 0;
    for (const auto& h : manager().targets) n += h->activeSelf();
    return n;
  }
};

TEST_F(PopUps, NoMoreThanFourStandAndEachGoesDownInFourToSevenSeconds) {
  startMode(range::kPopUpTargets);
  int most = 0;
  // 30 seconds at 60 frames each. As a target stands 7 seconds at most, several sets come and go
  // in that time.
  for (int i = 0; i < 60 * 30; ++i) {
    d.frame();
    most = std::max(most, up());
  }
  EXPECT_LE(most, 4);
  // Without a lower bound the limit of four would also hold if no target ever rose.
  EXPECT_GE(most, 2);

  // One target, from its rise to its going down.
  manager().Clear();
  Object& holder = *manager().targets[0];
  holder.SetActive(true);
  auto& t = *holder.child(0)->GetComponent<RotatingTargetScript>();
  EXPECT_TRUE(t.randomTimeBeforeDeactivation >= 4 && t.randomTimeBeforeDeactivation <= 7);
  // The count is compared with its own earlier value, so the check does not depend on how many the
  // manager holds at this point.
  const int active = manager().activeTargets;
  d.seconds(t.randomTimeBeforeDeactivation + 0.05);
  EXPECT_EQ(holder.RequireComponent<Animator>().currentState(), "GoDown");
  EXPECT_EQ(manager().activeTargets, active - 1);
  EXPECT_TRUE(holder.activeSelf()) << "still there while it goes down";
  d.seconds(0.75);
  EXPECT_FALSE(holder.activeSelf());
}

// Kept as the design has it: a target shot while it goes down scores, and
// counts down once more.
TEST_F(PopUps, ATargetShotWhileGoingDownScoresAndCountsDownAgain) {
  startMode(range::kPopUpTargets);
  manager().Clear();
  Object& holder = *manager().targets[2];
  holder.SetActive(true);
  auto& t = *holder.child(0)->GetComponent<RotatingTargetScript>();
  d.seconds(t.randomTimeBeforeDeactivation + 0.1);
  // Read after the target's time has run out, so the drop by one below is the second countdown for
  // the same target.
  const int active = manager().activeTargets;
  // With one hit point left, a single ReduceHP brings it down.
  t.HP = 1;
  t.value = 1;
  t.ReduceHP();
  EXPECT_EQ(score(), 1);
  EXPECT_EQ(manager().activeTargets, active - 1);
  EXPECT_TRUE(holder.activeSelf()) << "it stays in view until it is down";
  d.seconds(0.8);
  EXPECT_FALSE(holder.activeSelf());
}

}  // namespace
