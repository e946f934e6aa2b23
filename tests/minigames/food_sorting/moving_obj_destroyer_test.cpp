/*
 * Checks what a picture does on reaching the catcher: during a game it costs a life and hands the
 * turn to the next picture, after the game over it changes neither lives nor counters.
 */
#include "minigames/food_sorting/moving_obj_destroyer.h"

#include <gtest/gtest.h>

#include "food_sorting_kit.h"

using namespace eng;
using kit::FoodSortingStage;

namespace {

TEST(FoodSortingCatcher, APictureThatLandsCostsALifeAndTheNextIsTheOneToSort) {
  FoodSortingStage t;
  t.start();
  // At 1200 pixels a second the 1920 of the screen take 1.6 s, inside the 2 s allowed below.
  t.game().levels[0].speed = 1200;
  t.play();
  MovingObj* first = t.current();
  ASSERT_TRUE(t.until([&] { return t.text("txt_lives") == "4"; }, 2));
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(t.played("fs_bad_sort"), 1u);
  ASSERT_TRUE(t.until([&] { return t.current() != nullptr; }));
  ASSERT_EQ(t.game().spawnedObjects.size(), 2u);
  EXPECT_EQ(t.current(), t.game().spawnedObjects[1].get());
}

TEST(FoodSortingCatcher, AfterTheGameOverItTakesNoLife) {
  FoodSortingStage t;
  t.start();
  t.play();
  MovingObj* pic = t.current();
  t.loseEveryLife();
  ASSERT_TRUE(t.shown("GameOverMenu"));
  // Read before the forced landing, so a second game over would show as a difference.
  int counted = t.saved("brojacReklama");
  // A picture that still reached the catcher after the end.
  t.game().frame.gameMenu->SetActive(true);
  pic->gameObject().SetActive(true);
  pic->gameObject().setPosition(t.d.require("Catcher").position());
  t.d.frames(3);
  EXPECT_EQ(t.text("txt_lives"), "0");
  EXPECT_EQ(t.played("fs_bad_sort"), 5u);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  EXPECT_EQ(t.saved("brojacReklama"), counted);
}

}  // namespace
