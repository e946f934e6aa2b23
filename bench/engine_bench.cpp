// Speed goals of the engine core (see bench/README.md for the figures).
#include <benchmark/benchmark.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/renderer.h"

using namespace eng;

namespace {

struct Ticker : Component {
  ENG_COMPONENT(Ticker)
 public:
  int n = 0;
  void Update() override { ++n; }
  void Ping() { ++n; }
  static OpTable MakeOps() { return {{"Ping", &Ticker::Ping}}; }
};

struct Waiter : Component {
  ENG_COMPONENT(Waiter)
 public:
  Routine Loop() {
    for (;;) co_await Seconds(0.5);
  }
  Routine Once() { co_await NextFrame(); }
};

struct Sender : Component {
  ENG_COMPONENT(Sender)
 public:
  std::vector<Object*> targets;
  void Update() override {
    for (Object* t : targets) SendMessage(t, "Ping");
  }
};

std::unique_ptr<Engine> makeEngine() {
  auto e = std::make_unique<Engine>(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  e->registerScene(0, "bench", [] {});
  e->loadSceneNow(0);
  return e;
}

void BM_FrameOfSyntheticScene(benchmark::State& state) {
  auto e = makeEngine();
  std::vector<Object*> objs;
  for (int i = 0; i < 1000; ++i) {
    Object* o = CreateObject("o" + std::to_string(i), i % 10 ? objs[i - i % 10] : nullptr);
    objs.push_back(o);
    for (int k = 0; k < 3; ++k) o->AddComponent<Ticker>();
  }
  for (int i = 0; i < 500; ++i) {
    auto* w = objs[i]->AddComponent<Waiter>();
    w->StartRoutine(w->Loop());
  }
  auto* s = CreateObject("sender")->AddComponent<Sender>();
  for (int i = 0; i < 100; ++i) s->targets.push_back(objs[i * 7]);
  e->step(1.0 / 60);
  for (auto _ : state) e->step(1.0 / 60);
}
BENCHMARK(BM_FrameOfSyntheticScene)->Unit(benchmark::kMicrosecond);

void BM_SendMessageToEightComponents(benchmark::State& state) {
  auto e = makeEngine();
  Object* o = CreateObject("target");
  for (int k = 0; k < 8; ++k) o->AddComponent<Ticker>();
  for (auto _ : state) SendMessage(o, "Ping");
}
BENCHMARK(BM_SendMessageToEightComponents);

void BM_StartAndFinishRoutine(benchmark::State& state) {
  // Each batch starts 1,000 routines and steps the frame in which they all end.
  auto e = makeEngine();
  auto* w = CreateObject("w")->AddComponent<Waiter>();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) w->StartRoutine(w->Once());
    e->step(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["ns_per_routine"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartAndFinishRoutine);

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
  auto e = makeEngine();
  e->registerTemplate("Fifty", [] {
    Object* root = CreateObject("root");
    Object* last = root;
    for (int i = 1; i < 50; ++i) {
      Object* o = CreateObject("part" + std::to_string(i), i % 5 ? last : root);
      o->AddComponent<Ticker>();
      last = o;
    }
    return root;
  });
  for (auto _ : state) {
    Object* c = e->instantiate("Fifty");
    Destroy(c);
    e->step(1.0 / 60);
  }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_SendMessageById(benchmark::State& state) {
  auto e = makeEngine();
  Object* o = CreateObject("target");
  for (int k = 0; k < 8; ++k) o->AddComponent<Ticker>();
  OpId ping = opId("Ping");
  for (auto _ : state) E().sendMessage(o, ping);
}
BENCHMARK(BM_SendMessageById);
}  // namespace

namespace {

// A scene of n objects in small trees of five (a root and four children),
// each with a per-frame component, every fourth with a touch box and every
// fourth with a sprite: roughly the mix of a built weapon or menu.
void buildMixedScene(int n) {
  Object* root = nullptr;
  for (int i = 0; i < n; ++i) {
    Object* o = CreateObject("part" + std::to_string(i), i % 5 ? root : nullptr);
    if (i % 5 == 0) root = o;
    o->AddComponent<Ticker>();
    if (i % 4 == 1) o->AddComponent<BoxCollider>();
    if (i % 4 == 2) o->AddComponent<SpriteRenderer>();
  }
}

// Unloading a scene of n objects: every object's disable and destroy steps,
// its removal from the frame's lists, and the freeing.
void BM_UnloadSceneOfObjects(benchmark::State& state) {
  auto e = makeEngine();
  int n = static_cast<int>(state.range(0));
  e->registerScene(1, "full", [n] { buildMixedScene(n); });
  for (auto _ : state) {
    state.PauseTiming();
    e->loadSceneNow(1);
    e->step(1.0 / 60);
    state.ResumeTiming();
    e->loadSceneNow(0);
  }
}
BENCHMARK(BM_UnloadSceneOfObjects)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(5000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

// Find by a name that no object has, in a scene of 1,000 objects.
void BM_FindMissingNameIn1000Objects(benchmark::State& state) {
  auto e = makeEngine();
  buildMixedScene(1000);
  e->step(1.0 / 60);
  for (auto _ : state) benchmark::DoNotOptimize(Find("no such part"));
}
BENCHMARK(BM_FindMissingNameIn1000Objects);

// Find by the name of the last object of the scene.
void BM_FindLastNameIn1000Objects(benchmark::State& state) {
  auto e = makeEngine();
  buildMixedScene(1000);
  e->step(1.0 / 60);
  for (auto _ : state) benchmark::DoNotOptimize(Find("part999"));
}
BENCHMARK(BM_FindLastNameIn1000Objects);

}  // namespace
