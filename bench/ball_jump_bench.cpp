// Speed goal of Ball Jump (see bench/README.md): a frame of the game in full
// play, the ball tapped up the shaft from wall to wall past a spinning obstacle.
#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"

#include "engine/input.h"
#include "engine/rigidbody2d.h"
#include "minigames/ball_jump/ball_jump_main.h"

using namespace eng;

namespace {

void BM_FrameOfBallJumpInPlay(benchmark::State& state) {
  MiniGameBench bench(6);
  Engine& e = bench.e;
  bench.frames(10);
  BallJumpMain::Instance->StartGame();
  auto& input = e.need<InputModule>();
  Object& ball = *BallJumpMain::Instance->player;
  auto& body = *ball.GetComponent<Rigidbody2D>();
  int frame = 0;
  for (auto _ : state) {
    // A tap every eighth frame; a ball that gets out of the shaft starts over low in it.
    if (frame % 8 == 0) input.pointerDown(0, {540, 900});
    if (frame % 8 == 1) input.pointerUp(0);
    if (!BallJumpMain::gameOn || std::abs(ball.position().x) > 4) {
      BallJumpMain::gameOn = true;
      ball.setPosition({0, BallJumpMain::Instance->gameObject().position().y - 4, 0});
      body.setVelocity({0, 0});
    }
    bench.frame();
    ++frame;
  }
}
BENCHMARK(BM_FrameOfBallJumpInPlay);

}  // namespace
