// Speed goal of the menus (see bench/README.md): a frame of the main menu
// with a finger held down on its WEAPONS button.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "engine/input.h"
#include "engine/ui_events.h"

using namespace eng;

namespace {

void BM_MenuFrameWithAFingerDown(benchmark::State& state) {
  bench::MainMenu m;
  constexpr glm::vec2 kWeapons{960, 690};
  Object* hit = m.e.need<UiModule>().hitAt(kWeapons);
  if (!hit || hit->name() != "btn_play")
    state.SkipWithError("the WEAPONS button is not where the finger goes");
  m.e.need<InputModule>().pointerDown(0, kWeapons);
  m.frames(2);
  for (auto _ : state) m.e.step(bench::kFrame);
}
BENCHMARK(BM_MenuFrameWithAFingerDown);

}  // namespace
