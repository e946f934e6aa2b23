// The range scene as the game reaches it: from the menu's button and the
// mini-games panel's, and home again.
#include <gtest/gtest.h>

#include "menu_kit.h"
#include "range/level_manager_script.h"
#include "shell/minigame_scene_script.h"

using namespace eng;

namespace {

struct RangeEntrance : kit::Menu {};

bool inTheRange(TestDriver& d) {
  return d.engine().activeSceneName() == "5.Precision" && LevelManagerScript::Instance &&
         LevelManagerScript::Instance->chooseWeaponMenu->activeInHierarchy();
}

TEST_F(RangeEntrance, TheShootingRangeButtonLeadsIntoTheRangeAndItsWayHomeBack) {
  d.clickUI("btn_range");
  d.frame();
  ASSERT_TRUE(inTheRange(d));
  d.clickUI("btn_back");
  d.frame();
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_TRUE(active(menu().Panel_main_menu1));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(RangeEntrance, TheMiniGamesPanelsRangeButtonLeadsIntoTheRange) {
  MiniGameSceneScript::Instance->MiniGames1->SetActive(true);
  d.seconds(0.6);
  d.clickUI("btn_game_2");
  d.seconds(1.2);
  ASSERT_TRUE(inTheRange(d));
  d.keyDown(Key::Back);
  d.frame();
  d.keyUp(Key::Back);
  d.frame();
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
