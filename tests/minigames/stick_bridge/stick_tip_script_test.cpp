/*
 * Puts named trigger zones in the way of the stick's tip and steps the stage to see which ones
 * count. Each test builds its own stage, but isDead, isSurvival and score are static members of
 * the script, so they are read from the class and not from the stage.
 */
#include "minigames/stick_bridge/stick_tip_script.h"

#include <gtest/gtest.h>

#include "engine/collider2d.h"
#include "stick_bridge_kit.h"

using namespace eng;
using kit::StickBridgeStage;
using S = StickBridgeScript;

namespace {

Object* zoneNamed(const std::string& name, glm::vec2 at, glm::vec2 size) {
  Object* o = CreateObject(name);
  o->setPosition({at, 0});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->setSize(size);
  box->setTrigger(true);
  return o;
}

// Anything else on the tip's way leaves it be, so a stick that reaches no
// platform still ends the run at its tip.
TEST(StickTipScript, TheTipMindsOnlyPlatformsTheirMarksAndTheFigure) {
  StickBridgeStage t;
  t.play();
  // Ends the stick 0.3 short of the next platform's near edge: with a centre of 2 and a width of
  // 1, end is 2 - 0.5 - 0.3 = 1.2.
  float end = t.next().position().x - t.width(t.next()) / 2 - 0.3f;
  zoneNamed("Cloud", {end - 0.05f, -1}, {0.3f, 0.3f});
  t.dropStickTo(end);
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  t.d.frame();
  EXPECT_TRUE(t.tip().activeSelf());
  EXPECT_FALSE(S::isSurvival);
  ASSERT_TRUE(t.until([&] { return S::isDead; }));
  EXPECT_FALSE(t.tip().activeSelf());
  EXPECT_EQ(t.text("txt_score"), "0");
}

TEST(StickTipScript, WhileTheFigureFallsTheTipScoresNothing) {
  StickBridgeStage t;
  t.play();
  S::isDead = true;
  // The figure is already dead when the tip is switched on, so the single frame below tests the
  // tip with both zones right on it.
  t.tip().SetActive(true);
  glm::vec3 at = t.tip().position();
  zoneNamed("Bonus", {at.x, at.y}, {0.2f, 0.2f});
  zoneNamed("Platform", {at.x, at.y}, {0.2f, 0.2f});
  t.d.frame();
  EXPECT_FALSE(t.tip().activeSelf());
  EXPECT_FALSE(S::isSurvival);
  EXPECT_EQ(S::score, 0);
  EXPECT_EQ(t.played("sb_bonus"), 0u);
}

}  // namespace
