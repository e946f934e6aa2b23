// Speed goal of the menus (see bench/README.md): a frame of the main menu
// with a finger held down on its WEAPONS button.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "engine/input.h"
#include "engine/ui_events.h"
#include "engine/ui_rect.h"

using namespace eng;

namespace {

void BM_MenuFrameWithAFingerDown(benchmark::State& state) {
  bench::MainMenu m;
  Object* weapons = m.e.find("btn_play");
  glm::vec2 at = weapons ? weapons->RequireComponent<RectTransform>().screenRect().center() : glm::vec2(0.f);
  if (!weapons || m.e.need<UiModule>().hitAt(at) != weapons)
    state.SkipWithError("the WEAPONS button is not where the finger goes");
  m.e.need<InputModule>().pointerDown(0, at);
  m.frames(2);
  for (auto _ : state) m.e.step(bench::kFrame);
}
BENCHMARK(BM_MenuFrameWithAFingerDown);

}  // namespace
