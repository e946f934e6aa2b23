// The last four rounds seen through a tube or box: which a back stroke takes
// out of sight at each count, and all four shown or hidden on request.
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "weapon_kit/seen_rounds.h"

using namespace eng;

namespace {

struct Seen : ::testing::Test {
  TestDriver d;
  mech::SeenRounds seen;
  Object* owner = CreateObject("Probe");
  mech::Lookups look{owner->AddComponent<Component>()};

  Seen() {
    for (int k = 1; k <= 4; ++k)
      CreateObject("MetakT" + std::to_string(k))
          ->AddComponent<SpriteRenderer>(makeSolidSprite("round", {0.3f, 0.1f}, {1, 1, 0, 1}));
    seen.find(look);
  }
  std::string shown() {
    std::string s;
    for (int k = 1; k <= 4; ++k) s += mech::spriteShown(d.find("MetakT" + std::to_string(k))) ? '1' : '0';
    return s;
  }
};

TEST_F(Seen, ABackStrokeHidesByTheCount) {
  const std::pair<int, const char*> table[] = {{0, "1111"}, {1, "1111"}, {2, "0011"},
                                               {3, "1101"}, {4, "1110"}, {5, "1111"}};
  for (const auto& [count, left] : table) {
    seen.showAll(true);
    seen.hideFor(count);
    EXPECT_EQ(shown(), left) << "count " << count;
  }
  seen.showAll(false);
  EXPECT_EQ(shown(), "0000");
}

}  // namespace
