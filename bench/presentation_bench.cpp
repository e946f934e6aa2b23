// Speed goal of animation and sound (see bench/README.md for the figure).
#include <benchmark/benchmark.h>

#include "engine/animation.h"
#include "engine/audio.h"

using namespace eng;

namespace {

struct Counter : Component {
  ENG_COMPONENT(Counter)
 public:
  int n = 0;
  void Tick() { ++n; }
  static OpTable MakeOps() { return {{"Tick", &Counter::Tick}}; }
};

// 100 clip players, each moving, turning and scaling a child on a looping
// half-second clip with two events, and 100 looping sound sources.
void BM_FrameOf100ClipPlayersAnd100Sources(benchmark::State& state) {
  Engine e(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  e.registerScene(0, "bench", [] {});
  e.loadSceneNow(0);
  auto clip = std::make_shared<AnimationClip>("recoil", 0.5f, WrapMode::Loop);
  clip->position("slide", {{0, {0, 0, 0}}, {0.2f, {-0.3f, 0, 0}}, {0.5f, {0, 0, 0}}})
      .rotation("slide", {{0, {0, 0, 0}}, {0.5f, {0, 0, 10}}})
      .scale("slide", {{0, glm::vec3(1)}, {0.5f, glm::vec3(1.1f)}})
      .event(0.1f, "Tick")
      .event(0.4f, "Tick");
  auto sound = e.need<AudioModule>().addClip("loop", 1.0);
  for (int i = 0; i < 100; ++i) {
    Object* gun = CreateObject("gun" + std::to_string(i));
    CreateObject("slide", gun);
    gun->AddComponent<Counter>();
    auto* anim = gun->AddComponent<Animation>();
    anim->addClip(clip);
    anim->play("recoil");
    auto* src = gun->AddComponent<AudioSource>();
    src->setClip(sound);
    src->setLoop(true);
    src->play();
  }
  e.step(1.0 / 60);
  for (auto _ : state) e.step(1.0 / 60);
}
BENCHMARK(BM_FrameOf100ClipPlayersAnd100Sources)->Unit(benchmark::kMicrosecond);

}  // namespace
