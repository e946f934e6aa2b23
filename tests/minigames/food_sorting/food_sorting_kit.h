// Food Sorting's scene on a portrait phone, and a player who taps baskets:
// the right one for the lowest falling picture, or another.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../minigame_kit.h"
#include "content/content.h"
#include "engine/testing/driver.h"
#include "minigames/food_sorting/food_sorting_main.h"
#include "minigames/food_sorting/moving_obj.h"

namespace kit {

inline constexpr int kFoodSorting = 8;

class FoodSortingStage {
 public:
  eng::TestDriver d{content::RegisterAll};

  FoodSortingMain& game() { return *FoodSortingMain::Instance; }

  void start(int width = 1080, int height = 1920) {
    d.setScreen(width, height);
    d.load(kFoodSorting);
    d.frame();
  }
  void play() { d.clickUI("btn_play"); }
  void back() { kit::back(d); }

  // The picture to sort now, if one falls.
  MovingObj* current() {
    auto& falling = game().spawnedObjects;
    auto at = static_cast<size_t>(FoodSortingMain::collectCtrl);
    return at < falling.size() ? falling[at].get() : nullptr;
  }
  int kindOf(const MovingObj& m) {
    auto& kinds = game().fruitSprites;
    for (size_t k = 0; k < kinds.size(); ++k)
      if (kinds[k] == m.image().sprite) return static_cast<int>(k);
    return -1;
  }
  void tapBasket(int j) { d.clickUI("btn_basket_" + std::to_string(j)); }
  void sortRight() { tapBasket(kindOf(*current())); }
  void sortWrong() { tapBasket((kindOf(*current()) + 1) % FoodSortingMain::activeButtons); }
  // Five wrong baskets for the picture falling now: the game is over.
  void loseEveryLife() {
    for (int tap = 0; tap < FoodSortingMain::kLives; ++tap) sortWrong();
  }

  size_t falling() {
    size_t n = 0;
    for (auto& m : game().movingObjects) n += m->gameObject().activeSelf();
    return n;
  }
  std::string text(const std::string& name) { return kit::text(name); }
  bool shown(const std::string& name) { return kit::shown(name); }
  size_t played(const std::string& clip) const { return kit::played(clip); }
  int saved(const char* key) { return std::get<int32_t>(d.store().persisted().at(key)); }

  // Frames until this many seconds of game time have passed since `from`.
  void secondsSince(double from, double s) {
    while (eng::Time::time() < from + s - 1e-9) d.frame();
  }
  // Frames until the condition holds, at most this many seconds.
  template <class F>
  bool until(F done, double seconds = 10) {
    return kit::until(d, done, seconds);
  }
};

}  // namespace kit
