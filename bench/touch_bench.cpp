// Speed goal of the touch routing (see bench/README.md for the figures).
#include <benchmark/benchmark.h>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"

using namespace eng;

namespace {

struct Part : Component {
  ENG_COMPONENT(Part)
 public:
  int steps = 0;
  void Step() { ++steps; }
  static OpTable MakeOps() {
    return {{"OnTouchDown", &Part::Step}, {"OnTouchOver", &Part::Step},  {"OnTouchDrag", &Part::Step},
            {"OnTouchUp", &Part::Step},   {"OnTouchEnter", &Part::Step}, {"OnTouchExit", &Part::Step}};
  }
};

// 200 box colliders in a 20 x 10 grid filling an 800 x 500 view, a finger
// held on one and moving over the others: one pointer event per iteration,
// applied and routed (ray, nearest box, over, drag, enter and exit).
void BM_TouchRoutingOver200Colliders(benchmark::State& state) {
  Engine e(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  e.registerScene(0, "bench", [] {});
  e.loadSceneNow(0);
  e.screen().width = 800;
  e.screen().height = 500;
  Object* cam = CreateObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;
  for (int i = 0; i < 200; ++i) {
    Object* o = CreateObject("part" + std::to_string(i));
    o->setLocalPosition({-7.6f + 0.8f * static_cast<float>(i % 20), -4.5f + static_cast<float>(i / 20),
                         static_cast<float>(i % 3)});
    o->setLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 90)});
    o->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.6f, 0.8f, 0.5f));
    o->AddComponent<Part>();
  }
  auto& in = e.need<InputModule>();
  e.step(1.0 / 60);
  in.pointerDown(0, {400, 250});
  in.frameBegin();
  in.pointerPhase();
  int k = 0;
  for (auto _ : state) {
    in.pointerMove(0, {static_cast<float>(20 + (k * 37) % 760), static_cast<float>(20 + (k * 53) % 460)});
    ++k;
    in.frameBegin();
    in.pointerPhase();
  }
}
BENCHMARK(BM_TouchRoutingOver200Colliders);

}  // namespace
