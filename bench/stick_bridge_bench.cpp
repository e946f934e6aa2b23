// Speed goal of the stick-bridge game (see bench/README.md): a frame of the
// game in full play, the figure walking over its stick with the camera
// following and the next platform sliding in.
#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"

#include "minigames/stick_bridge/stick_bridge_script.h"

using namespace eng;

namespace {

void BM_FrameOfTheStickBridgeInPlay(benchmark::State& state) {
  MiniGameBench bench(3);
  bench.frames(12);
  StickBridgeScript& game = *StickBridgeScript::Instance;
  game.StartGame();
  bench.frames(35);
  Object& figure = *game.player;
  glm::vec3 start = figure.position();
  for (auto _ : state) {
    // A figure that has walked far enough walks the same way again.
    if (!StickBridgeScript::movePlayer || figure.position().x > start.x + 6) {
      figure.setPosition(start);
      StickBridgeScript::isSurvival = true;
      StickBridgeScript::movePlayer = StickBridgeScript::moveCam = true;
      game.GenerateNextPlatform();
    }
    bench.frame();
  }
}
BENCHMARK(BM_FrameOfTheStickBridgeInPlay);

}  // namespace
