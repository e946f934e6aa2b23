/*
 * Steps the snake scene and reads the container's children, where the head comes first and each
 * later part follows the one before it.
 */
#include "minigames/snake/follow_parent.h"

#include <gtest/gtest.h>

#include "snake_kit.h"

using namespace eng;
using kit::SnakeStage;

namespace {

TEST(FollowParent, TheSegmentsTrailTheHeadOneSpacingApartAlongItsPath) {
  SnakeStage t;
  t.play();
  t.d.press({540, 700});
  t.d.frame();
  // The finger goes from the middle to the left, so the path bends and the tail lags to the right
  // of the head.
  t.d.move({100, 700});
  t.d.frames(20);
  for (size_t i = 1; i < t.parts(); ++i) {
    glm::vec3 ahead = t.container().child(i - 1)->position(), at = t.container().child(i)->position();
    EXPECT_NEAR(glm::length(at - ahead), 0.6f, 1e-4) << i;
    EXPECT_LT(at.y, ahead.y) << i;
  }
  EXPECT_GT(t.container().child(4)->position().x, t.head().position().x)
      << "the tail comes from where the head was";
}

TEST(FollowParent, ASegmentMadeOnTheSpotOfTheOneAheadStaysThere) {
  SnakeStage t;
  t.play();
  t.d.frame();
  Object& tail = *t.container().child(4);
  Object* extra = Instantiate("Snake/Segment");
  extra->setParent(&t.container(), true);
  extra->setPosition(tail.position());
  // Holds the old tail still so that the distance to it stays zero: dividing by that length would
  // give NaN.
  tail.GetComponent<FollowParent>()->setEnabled(false);
  t.d.frames(2);
  EXPECT_EQ(extra->position(), tail.position());
  EXPECT_FALSE(std::isnan(extra->position().x));
}

}  // namespace
