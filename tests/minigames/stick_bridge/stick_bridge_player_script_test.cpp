/*
 * Checks what the figure does when it meets things on its way: a diamond, the end of a platform,
 * and a platform's side after it has died.
 */
#include "minigames/stick_bridge/stick_bridge_player_script.h"

#include <gtest/gtest.h>

#include "engine/collider2d.h"
#include "stick_bridge_kit.h"

using namespace eng;
using kit::StickBridgeStage;
using S = StickBridgeScript;

namespace {

TEST(StickBridgePlayerScript, ADiamondTheFigureMeetsGoesAndCountsNothing) {
  StickBridgeStage t;
  t.play();
  Object* diamond = CreateObject("Diamond");
  diamond->setPosition(t.figure().position() + glm::vec3(0, 0.3f, 0));
  auto* box = diamond->AddComponent<BoxCollider2D>();
  box->setSize({0.2f, 0.2f});
  box->setTrigger(true);
  t.d.frame();
  EXPECT_FALSE(diamond->activeSelf());
  EXPECT_EQ(S::diamonds, 0);
}

TEST(StickBridgePlayerScript, AtTheEndOfAPlatformItStopsOnlyWhenTheStickLanded) {
  StickBridgeStage t;
  t.play();
  float end = t.next().position().x + t.width(t.next()) / 2 + 0.6f;  // past the platform
  // The tip comes down 0.6 beyond the far edge, so the stick did not land, and the platform's end
  // must not stop the figure as it walks over.
  t.dropStickTo(end);
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  ASSERT_TRUE(t.until([&] { return !S::movePlayer; }));
  EXPECT_TRUE(S::isDead) << "it walked over the platform to the tip";
  EXPECT_LT(t.figure().position().x, end);
  EXPECT_GT(t.figure().position().x, end - 0.4f);
}

// A figure that already fell at the side of one platform does not die again
// on the way down.
TEST(StickBridgePlayerScript, AFallingFigureDiesOnce) {
  StickBridgeStage t;
  t.play();
  t.dropOnPlatform();
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  t.d.frames(10);
  t.tap();
  ASSERT_TRUE(t.until([&] { return S::isDead; }));
  Object& behind = *t.game().platforms[0];
  // Puts the dead figure upside down at a platform again, the contact that killed it before, so
  // that a second death would play the clip twice.
  t.figure().setLocalEulerAngles({180, 0, 0});
  t.figure().setPosition(behind.position() + glm::vec3(0, -1, 0));
  t.d.frames(5);
  EXPECT_EQ(t.played("sb_game_over"), 1u);
  EXPECT_EQ(t.d.errors(), 0u);
}

}  // namespace
