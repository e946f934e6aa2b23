/*
 * Follows one bonus pop from its first small size until it destroys itself.
 */
#include "minigames/stick_bridge/pop_bonus.h"

#include <gtest/gtest.h>

#include "stick_bridge_kit.h"

using namespace eng;
using kit::StickBridgeStage;

namespace {

TEST(PopBonus, EachShowingGrowsItFromAFifthToAHalfWhileItRisesAUnitAndThenItGoes) {
  StickBridgeStage t;
  t.start();
  Object* pop = CreateObject("Pop");
  pop->setPosition({1, 2, 0});
  pop->AddComponent<PopBonus>();
  // The pop is gone by the end, so its life is asked of this Ref and not of the raw pointer.
  Ref<Object> alive(pop);
  EXPECT_NEAR(pop->localScale().x, 0.2f, 0.01f) << "it starts small";
  t.d.seconds(0.5);
  ASSERT_TRUE(alive);
  EXPECT_GT(pop->localScale().x, 0.3f);
  EXPECT_GT(pop->position().y, 2.4f);
  t.d.seconds(0.7);
  EXPECT_FALSE(alive) << "destroyed once full size";
}

}  // namespace
