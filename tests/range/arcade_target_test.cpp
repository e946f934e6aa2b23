/*
 * Shoots sliding targets whose hit points and value are set by hand, so that the random dressing
 * of a target can't change the outcome. The first test follows one target down from three hit
 * points to its hit effect, the second brings a fallen target back and checks its new dress.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/colors.h"
#include "range/linear_targets.h"

using namespace eng;

namespace {

struct Targets : kit::Arcade {
  LinearTarget& slidingTarget() {
    startMode(range::kSlidingTargets);
    LinearTarget* t = waitForTarget<LinearTarget>();
    EXPECT_TRUE(t);
    d.frames(60);  // into the view
    return *t;
  }
  void hit(LinearTarget& t) { shootAt(glm::vec2(t.gameObject().position())); }
};

TEST_F(Targets, ARedTargetTurnsMagentaThenYellowThenFalls) {
  LinearTarget& t = slidingTarget();
  t.HP = 3;
  t.value = 3;
  // The colour is set along with HP, as the target was dressed for some other count: 3 is red, 2
  // magenta, 1 yellow.
  t.gameObject().RequireComponent<SpriteRenderer>().setColor(colors::red);
  hit(t);
  EXPECT_EQ(colour(t), colors::magenta);
  EXPECT_EQ(score(), 0);
  hit(t);
  EXPECT_EQ(colour(t), colors::yellow);
  hit(t);
  EXPECT_FALSE(t.gameObject().activeSelf());
  EXPECT_EQ(score(), 3) << "its value times the combo of 1";

  Object* burst = d.find("HitEffect(Clone)");
  ASSERT_TRUE(burst);
  EXPECT_EQ(glm::vec2(burst->position()), glm::vec2(t.gameObject().position()));
  d.seconds(1.1);
  EXPECT_TRUE(d.find("HitEffect(Clone)"));
  // The two waits bracket the end of the effect: present at 1.1 s, gone at 1.3 s.
  d.seconds(0.2);
  EXPECT_FALSE(d.find("HitEffect(Clone)")) << "gone 1.2 s later";
}

TEST_F(Targets, AFallenTargetTakesNoMoreAndComesBackDressedAnew) {
  LinearTarget& t = slidingTarget();
  t.HP = 1;
  t.value = 1;
  hit(t);
  EXPECT_EQ(t.HP, 0);
  EXPECT_EQ(t.gameObject().childCount(), 1u) << "the mark of the last shot";
  t.ReduceHP();
  EXPECT_EQ(score(), 1) << "no hit points, nothing more";

  // Shown again from the pool.
  d.frame();
  t.gameObject().SetActive(true);
  EXPECT_TRUE(t.HP >= 1 && t.HP <= 3);
  EXPECT_EQ(t.value, t.HP);
  // Both tables are indexed by HP - 1, so a target with 2 hit points must be magenta at scale 2.
  const Color expected[] = {colors::yellow, colors::magenta, colors::red};
  EXPECT_EQ(colour(t), expected[t.HP - 1]);
  const float scales[] = {3, 2, 1.5f};
  EXPECT_EQ(t.gameObject().localScale().x, scales[t.HP - 1]);
  d.frame();
  EXPECT_EQ(t.gameObject().childCount(), 0u) << "no marks of earlier shots";
}

}  // namespace
