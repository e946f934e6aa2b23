/*
 * Waits for a duck, checks its flight while it is still rising and shrinking, then shoots it where
 * it is at that moment.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/rigidbody2d.h"
#include "range/ducks.h"

using namespace eng;

namespace {

using Ducks = kit::Arcade;

TEST_F(Ducks, DucksFlyUpShrinkingAndFallToOneHit) {
  startMode(range::kDucks);
  DuckScript* duck = waitForTarget<DuckScript>();
  ASSERT_TRUE(duck);
  d.frames(2);
  EXPECT_GT(duck->gameObject().RequireComponent<Rigidbody2D>().velocity().y, 0) << "thrown up";
  const float at = duck->gameObject().localScale().x;
  d.seconds(0.5);
  EXPECT_TRUE(duck->scaleDown);
  EXPECT_LT(duck->gameObject().localScale().x, at);
  EXPECT_GT(duck->gameObject().localScale().x, 1.25f);

  duck->HP = 3;
  duck->value = 3;
  // The hit raises this combo from 1 to 2 before the value is multiplied, which gives 3 * 2 = 6;
  // the second argument leaves the score at 0.
  range().ChangeComboAndScore(1, 0);  // a combo of 1 already
  shootAt(glm::vec2(duck->gameObject().position()));
  EXPECT_FALSE(duck->gameObject().activeSelf()) << "one hit brings down three hit points";
  EXPECT_EQ(score(), 6) << "3 times the combo of 2";
}

}  // namespace
