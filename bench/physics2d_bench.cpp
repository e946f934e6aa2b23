// Speed goal of the 2D physics step (see bench/README.md for the figure).
#include <benchmark/benchmark.h>

#include "engine/physics2d.h"

using namespace eng;

namespace {

// 100 balls piled in an open box, a trigger zone across the pile: a step with
// contacts everywhere, the trigger pass and the write-back of every body.
void BM_PhysicsStepOfHundredBodies(benchmark::State& state) {
  Engine e(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  e.registerScene(0, "bench", [] {});
  e.loadSceneNow(0);
  auto wall = [](glm::vec2 at, glm::vec2 size, bool trigger = false) {
    Object* o = CreateObject("wall");
    o->setPosition({at, 0});
    auto* b = o->AddComponent<BoxCollider2D>();
    b->setSize(size);
    b->setTrigger(trigger);
  };
  wall({0, -0.5f}, {12, 1});
  wall({-6, 5}, {1, 10});
  wall({6, 5}, {1, 10});
  wall({0, 1}, {10, 1}, true);
  for (int i = 0; i < 100; ++i) {
    Object* o = CreateObject("ball");
    o->setPosition({-4.5f + (i % 10), 0.5f + (i / 10), 0});
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->setRadius(0.45f);
  }
  Physics2D& physics = physics2D();
  for (int i = 0; i < 200; ++i) physics.physicsStep(0.02);  // let the pile settle
  for (auto _ : state) physics.physicsStep(0.02);
}
BENCHMARK(BM_PhysicsStepOfHundredBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// 1,000 balls in a grid, each touching its neighbours (about 2,000 contact
// pairs); one frame destroys every other ball. The frame runs at time scale
// 0, so it holds no physics step: what is timed is the removal.
void BM_Destroy500Of1000PhysicsBodies(benchmark::State& state) {
  Engine e(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  e.registerScene(0, "bench", [] {});
  e.registerScene(1, "balls", [] {
    physics2D().setGravity({0, 0});
    for (int i = 0; i < 1000; ++i) {
      Object* o = CreateObject("ball" + std::to_string(i));
      o->setPosition({0.9f * static_cast<float>(i % 40), 0.9f * static_cast<float>(i / 40), 0});
      o->AddComponent<Rigidbody2D>();
      o->AddComponent<CircleCollider2D>()->setRadius(0.46f);
    }
  });
  for (auto _ : state) {
    state.PauseTiming();
    e.loadSceneNow(1);
    Time::setTimeScale(1);
    e.step(0.02);
    Time::setTimeScale(0);
    std::vector<Object*> half;
    for (Object* o : e.activeScene()->roots())
      if (o->name().back() % 2 == 0) half.push_back(o);
    state.ResumeTiming();
    for (Object* o : half) Destroy(o);
    e.step(0.02);
  }
}
BENCHMARK(BM_Destroy500Of1000PhysicsBodies)->Unit(benchmark::kMillisecond);

}  // namespace
