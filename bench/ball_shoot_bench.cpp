// Speed goal of Ball Shoot (see bench/README.md): a frame of the game in
// full play, the ball in flight between the walls and both cannons placed.
#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"

#include "engine/collider2d.h"
#include "engine/rigidbody2d.h"
#include "minigames/ball_shoot/ball_shoot_main.h"
#include "minigames/ball_shoot/cannon_script.h"

using namespace eng;

namespace {

void BM_FrameOfBallShootInPlay(benchmark::State& state) {
  MiniGameBench bench(4);
  bench.frames(10);
  BallShootMain::Instance->StartGame();
  bench.frames(10);
  // A ball that keeps flying from wall to wall, never caught and never lost.
  Object& ball = *BallShootMain::Instance->ball;
  auto& body = *ball.GetComponent<Rigidbody2D>();
  ball.GetComponent<Collider2D>()->setEnabled(true);
  body.setGravityScale(0);
  CannonScript::isBallThrown = true;
  body.setVelocity({12, 0});
  for (auto _ : state) {
    bench.frame();
    if (std::abs(body.velocity().x) < 1) body.setVelocity({12, 0});
  }
}
BENCHMARK(BM_FrameOfBallShootInPlay);

}  // namespace
