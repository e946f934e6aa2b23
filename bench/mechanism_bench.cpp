// Speed goals of the universal trigger (see bench/README.md): one shot from
// the hold step to the count, and a 30-round magazine emptied on full
// automatic, in the full "main" scene with the see-through rifle shown.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "engine/input.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/swipe_horiz.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;

namespace {

using bench::kFrame;

// The rifle shown in the gun view, magazine seated and charged, off safe.
struct Rifle : bench::ShownWeapon {
  mguntrigger* trigger = nullptr;
  Rifle() : ShownWeapon("Weapons/Modular/TransparentRifle") {
    trigger = e.find("trigger")->GetComponent<mguntrigger>();
    swipeHoriz::locked = false;
    swipeHoriz::auto_ = false;
    swipeHoriz::fAutob = true;
    // The finger held on the fire button.
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  void load() {
    bulletsNo::Bullets = 30;
    gizmo::OnceReloaded = true;
  }
};

void BM_OneShotOfTheUniversalTrigger(benchmark::State& state) {
  Rifle r;
  r.load();
  long shots = 0;
  for (auto _ : state) {
    if (++shots % 64 == 0) {
      state.PauseTiming();  // let the routines of the shots run their course
      for (int f = 0; f < 60; ++f) r.e.step(kFrame);
      state.ResumeTiming();
    }
    if (bulletsNo::Bullets < 2) r.load();
    r.trigger->nextFire = 0;
    r.trigger->opalio_single_ne_pucaj_vise = false;
    r.trigger->OnTouchOver();
  }
}
BENCHMARK(BM_OneShotOfTheUniversalTrigger)->Unit(benchmark::kMicrosecond);

void BM_EmptyAThirtyRoundMagazineOnFullAutomatic(benchmark::State& state) {
  Rifle r;
  for (auto _ : state) {
    r.load();
    for (int f = 0; f < 8 * 31; ++f) {
      r.trigger->OnTouchOver();
      r.e.step(kFrame);
    }
    if (bulletsNo::Bullets != 0) state.SkipWithError("the magazine was not emptied");
  }
}
BENCHMARK(BM_EmptyAThirtyRoundMagazineOnFullAutomatic)->Unit(benchmark::kMillisecond);

}  // namespace
