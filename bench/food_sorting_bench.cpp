// Speed goal of Food Sorting (see bench/README.md): a frame of the game in
// full play on its last level, six baskets and the whole pool of pictures
// falling toward the catcher.
#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"
#include "minigames/food_sorting/food_sorting_main.h"

using namespace eng;

namespace {

void BM_FrameOfFoodSortingInPlay(benchmark::State& state) {
  MiniGameBench b(8);
  b.frame();
  FoodSortingMain& game = *FoodSortingMain::Instance;
  game.StartGame();
  // The last level, a picture every frame and slow enough that none lands.
  FoodSortLevel& last = game.levels.back();
  last.spawnRate = 0.05f;
  last.speed = 20;
  game.LoadLevel(static_cast<int>(game.levels.size()) - 1);
  b.frames(240);
  for (auto _ : state) {
    b.frame();
    FoodSortingMain::numberOfLifes = FoodSortingMain::kLives;  // the pool wraps over what still falls
  }
}
BENCHMARK(BM_FrameOfFoodSortingInPlay);

}  // namespace
