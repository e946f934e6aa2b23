// Speed goals of the control sets' triggers (see bench/README.md): one shot
// from the hold step to the count, and a 30-round magazine emptied on
// automatic, the Assault K of its catalogue row shown in the full "main"
// scene.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "content/weapons/weapons.h"
#include "engine/input.h"
#include "weapon_sets/parts.h"

using namespace eng;

namespace {

using bench::kFrame;

// The AK in the gun view, on automatic, its fire button held.
struct Ak : bench::ShownWeapon {
  ak_trigger* trigger = nullptr;
  Ak() : ShownWeapon(content::weapons::templatePath(9)) {
    trigger = e.find("AK_007_trigger")->GetComponent<ak_trigger>();
    ak_lock::ak_locked = false;
    ak_lock::ak_auto = true;
    ak_clip_button::ak_clip = true;
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  void load() {
    ak47_bullets::Bullets_AK = 30;
    ak_reload_script::ak_OnceReloaded = true;
  }
};

void BM_OneShotOfAControlSetTrigger(benchmark::State& state) {
  Ak a;
  a.load();
  bench::shotsWithPauses(
      state, a,
      [&] {
        a.trigger->nextFire = 0;
        a.trigger->OnTouchOver();
      },
      [&] {
        if (ak47_bullets::Bullets_AK < 2) a.load();
      });
}
BENCHMARK(BM_OneShotOfAControlSetTrigger)->Unit(benchmark::kMicrosecond);

void BM_EmptyTheAksMagazineOnAutomatic(benchmark::State& state) {
  Ak a;
  for (auto _ : state) {
    a.load();
    for (int f = 0; f < 7 * 31; ++f) {
      a.trigger->OnTouchOver();
      a.e.step(kFrame);
    }
    if (ak47_bullets::Bullets_AK != 0) state.SkipWithError("the magazine was not emptied");
  }
}
BENCHMARK(BM_EmptyTheAksMagazineOnAutomatic)->Unit(benchmark::kMillisecond);

}  // namespace
