/*
 * Drags the level list beyond both ends to see it stop there, then back a little to see it still
 * follow.
 */
#include "range/scroll_limits.h"

#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct LevelScroll : kit::Range {
  RectTransform& content() {
    // Climbs from a distance label to its row, and from the row to the content that scrolls.
    return *range().distanceDisplays[0]->gameObject().parent()->parent()->GetComponent<RectTransform>();
  }
};

TEST_F(LevelScroll, TheListScrollsNoFurtherThanItsFirstAndLastRows) {
  chooseCard(4);
  const glm::vec2 middle = object("Levels").RequireComponent<RectTransform>().screenRect().center();
  d.drag({middle, middle + glm::vec2(0, -300)}, 10);
  EXPECT_EQ(content().anchoredPosition().y, 0.f) << "not past the first row";
  d.drag({middle, middle + glm::vec2(0, 3000)}, 10);
  // 845: a list 1565 high with 720 of it in view.
  EXPECT_EQ(content().anchoredPosition().y, 1565.f - 720.f) << "the last row at the bottom";
  d.drag({middle, middle + glm::vec2(0, -200)}, 10);
  EXPECT_NEAR(content().anchoredPosition().y, 1565.f - 720.f - 200.f, 1.f);
}

}  // namespace
