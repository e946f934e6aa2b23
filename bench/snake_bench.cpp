// Speed goal of the snake-and-blocks climber (see bench/README.md): a frame
// of the game in full play, a snake of a hundred segments climbing and
// steered toward a row of blocks, with balls on its way.
#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"

#include "engine/input.h"
#include "minigames/snake/snake_cam_control.h"
#include "minigames/snake/snake_control.h"

using namespace eng;

namespace {

void BM_FrameOfTheSnakeInPlay(benchmark::State& state) {
  MiniGameBench bench(7);
  Engine& e = bench.e;
  bench.frames(10);
  SnakeCamControl& game = *SnakeCamControl::Instance;
  game.StartGame();
  Object& head = *game.snakeHead;
  Object& container = *head.parent();
  auto& control = *head.GetComponent<SnakeControl>();
  while (container.childCount() < 101) {
    Object* s = e.instantiate(control.bodyPrefab);
    s->setParent(&container, true);
  }
  auto& input = e.need<InputModule>();
  input.pointerDown(0, {300, 700});
  int frame = 0;
  for (auto _ : state) {
    input.pointerMove(0, {frame % 120 < 60 ? 200.f : 880.f, 700});
    // A run that meets a block starts its climb again under a fresh row.
    if (!SnakeControl::moveUp || !SnakeCamControl::gameOn) {
      SnakeCamControl::gameOn = true;
      SnakeControl::moveUp = true;
      control.goToDestroy = nullptr;
      game.PositionBlockGroup();
    }
    bench.frame();
    ++frame;
  }
}
BENCHMARK(BM_FrameOfTheSnakeInPlay);

}  // namespace
