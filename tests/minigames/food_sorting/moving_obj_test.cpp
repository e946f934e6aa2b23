/*
 * Follows single pictures from their spawn to their end, either falling towards the baskets or
 * flying into one after a right tap. Positions are sampled before and after a known number of
 * frames and compared with speed times time.
 */
#include "minigames/food_sorting/moving_obj.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/collider2d.h"
#include "food_sorting_kit.h"

using namespace eng;
using kit::FoodSortingStage;

namespace {

glm::vec2 at(const Object& o) { return glm::vec2(o.position()); }

TEST(FoodSortingPicture, AShownPictureStartsAtASpawnPointAndFallsStraightToJustBelowTheBaskets) {
  FoodSortingStage t;
  t.start();
  t.play();
  MovingObj& pic = *t.current();
  glm::vec2 start = at(pic.gameObject());
  bool atASpawnPoint = false;
  // One spawn point with the same x is enough; the height is not compared.
  for (auto& p : t.game().spawnPoints) atASpawnPoint |= std::abs(at(p->gameObject()).x - start.x) < 1e-3f;
  EXPECT_TRUE(atASpawnPoint);
  float baskets = at(t.game().categoryButtons[0]->gameObject()).y;
  EXPECT_EQ(pic.target, glm::vec2(start.x, baskets - 5));
  EXPECT_TRUE(pic.gameObject().GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(pic.collected);
  t.d.seconds(0.5);
  glm::vec2 later = at(pic.gameObject());
  EXPECT_FLOAT_EQ(later.x, start.x);
  // Half a second at 300 pixels a second is 150; the tolerance of 5 is one frame's fall, 300 / 60.
  EXPECT_NEAR(start.y - later.y, 300 * 0.5, 300.0 / 60 + 1e-3) << "300 pixels a second";
}

TEST(FoodSortingPicture, OnlyTheKindsOfTheLevelsBasketsFallAndEachShowsItsName) {
  FoodSortingStage t;
  t.start();
  t.game().levels[0].spawnRate = 0.1f;
  t.play();
  std::set<int> kinds;
  for (int i = 0; i < 12; ++i) {
    t.d.seconds(0.1);
    MovingObj& pic = *t.game().spawnedObjects.back();
    kinds.insert(t.kindOf(pic));
    EXPECT_EQ(pic.kindLabel->text, pic.image().sprite->name);
  }
  // The sets must be equal, so the test fails on a kind from outside the level and also when one
  // of the three is missing after twelve looks.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
}

TEST(FoodSortingPicture, ASortedPictureFliesIntoItsBasketTenTimesAsFastAndHidesThere) {
  FoodSortingStage t;
  t.start();
  t.play();
  MovingObj& pic = *t.current();
  int kind = t.kindOf(pic);
  t.sortRight();
  glm::vec2 basket = at(t.game().categoryButtons[static_cast<size_t>(kind)]->gameObject());
  EXPECT_EQ(pic.basketPos, basket);
  EXPECT_FALSE(pic.gameObject().GetComponent<Collider2D>()->enabled()) << "the catcher never takes it";
  glm::vec2 before = at(pic.gameObject());
  t.d.frame();
  // Ten times 300 is 3000 pixels a second, or 50 in one frame. The length of the step is taken
  // because the way to the basket may be slanted.
  EXPECT_NEAR(glm::length(at(pic.gameObject()) - before), 3000.0 / 60, 0.5);
  ASSERT_TRUE(t.until([&] { return !pic.gameObject().activeSelf(); }, 1));
  EXPECT_NEAR(at(pic.gameObject()).y, basket.y, 1e-3);
  EXPECT_EQ(t.text("txt_lives"), "5");
}

}  // namespace
