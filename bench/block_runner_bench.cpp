// Speed goal of the side-scrolling runner (see bench/README.md): a frame of
// the game in full play, the block running past every obstacle of the pool
// at once, each spinning or moving, and the camera carrying its zone along.
#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"
#include "minigames/block_runner/block_runner_main.h"

using namespace eng;

namespace {

void BM_FrameOfBlockRunnerInPlay(benchmark::State& state) {
  MiniGameBench b(5);
  b.e.screen() = {1920, 1080, 0};  // the phone on its side
  b.frame();
  BlockRunnerMain& game = *BlockRunnerMain::Instance;
  game.StartGame();
  // Every obstacle shown ahead, one after the other; the block is put back
  // each frame, so it runs on without ever reaching them.
  float x = 30;
  for (auto& o : game.obstacles) {
    o->setPosition({x, 1, 0});
    o->SetActive(true);
    x += 12;
  }
  Object& block = *game.player;
  const glm::vec3 start = block.position();
  b.frames(10);
  for (auto _ : state) {
    b.frame();
    block.setPosition(start);
  }
  if (!BlockRunnerMain::gameOn) state.SkipWithError("the block died");
}
BENCHMARK(BM_FrameOfBlockRunnerInPlay);

}  // namespace
