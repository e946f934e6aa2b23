// Speed goals of the machine guns (see bench/README.md): one shot of the
// belt-fed trigger from the hold step to the count, and a belt of 100
// emptied at the gun's own rate, in the full "main" scene with the gun of
// catalogue row 26 shown.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "engine/input.h"
#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/gatlingtrigger.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "mechanism/machine_gun_a/swipe_horiz_mg.h"

using namespace eng;

namespace {

using bench::kFrame;

// The belt gun shown in the gun view, a belt in, the cover closed, charged
// and off safe, the finger held on the fire button.
struct BeltGun : bench::ShownWeapon {
  gatlingtrigger* trigger = nullptr;
  BeltGun() : ShownWeapon("Weapons/MachineGun/MachineGunM84") {
    trigger = e.find("trigger")->GetComponent<gatlingtrigger>();
    swipeHoriz_MG::locked = false;
    swipeHoriz_MG::auto_ = true;
    PanelUp_MG::panelOpen = false;
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  void load() {
    bulletsNo_MG::Bullets = 100;
    gizmo_MG::OnceReloaded = clip_script_MG::clip = true;
  }
};

void BM_OneShotOfTheBeltTrigger(benchmark::State& state) {
  BeltGun g;
  g.load();
  bench::shotsWithPauses(
      state, g,
      [&] {
        g.trigger->nextFire = 0;
        g.trigger->OnTouchOver();
      },
      [&] {
        if (bulletsNo_MG::Bullets < 2) g.load();
      });
}
BENCHMARK(BM_OneShotOfTheBeltTrigger)->Unit(benchmark::kMicrosecond);

void BM_EmptyABeltOfHundred(benchmark::State& state) {
  BeltGun g;
  for (auto _ : state) {
    g.load();
    for (int f = 0; f < 6 * 101; ++f) {
      g.trigger->OnTouchOver();
      g.e.step(kFrame);
    }
    if (bulletsNo_MG::Bullets != 0) state.SkipWithError("the belt was not emptied");
  }
}
BENCHMARK(BM_EmptyABeltOfHundred)->Unit(benchmark::kMillisecond);

}  // namespace
