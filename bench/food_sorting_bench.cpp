// Speed goal of Food Sorting (see bench/README.md): a frame of the game in
// full play on its last level, six baskets and the whole pool of pictures
// falling toward the catcher.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "minigames/food_sorting/food_sorting_main.h"

using namespace eng;

namespace {

void BM_FrameOfFoodSortingInPlay(benchmark::State& state) {
  Engine e(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  content::RegisterAll(e);
  e.screen() = {1080, 1920, 0};
  e.loadSceneNow(8);
  const double dt = 1.0 / 60;
  e.step(dt);
  FoodSortingMain& game = *FoodSortingMain::Instance;
  game.StartGame();
  // The last level, a picture every frame and slow enough that none lands.
  FoodSortLevel& last = game.levels.back();
  last.spawnRate = 0.05f;
  last.speed = 20;
  game.LoadLevel(static_cast<int>(game.levels.size()) - 1);
  for (int f = 0; f < 240; ++f) e.step(dt);
  for (auto _ : state) {
    e.step(dt);
    FoodSortingMain::numberOfLifes = FoodSortingMain::kLives;  // the pool wraps over what still falls
  }
}
BENCHMARK(BM_FrameOfFoodSortingInPlay);

}  // namespace
