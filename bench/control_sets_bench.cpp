// Speed goals of the control sets' triggers (see bench/README.md): one shot
// from the hold step to the count, and a 30-round magazine emptied on
// automatic, the Assault K of its catalogue row shown in the full "main"
// scene; the same for the hand-worked actions, the lever rifle's tube of
// five emptied a lever cycle a shot and the pump shotgun's tube of eight a
// pump cycle a shot.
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

// The lever rifle of its row in the gun view, the fire button held.
struct LeverRifle : bench::ShownWeapon {
  wn_trigger* trigger = nullptr;
  wn_reload_part* lever = nullptr;
  LeverRifle() : ShownWeapon(content::weapons::templatePath(22)) {
    trigger = e.find("wn_015_trigger")->GetComponent<wn_trigger>();
    lever = e.find("wn_015_reload_part_main")->GetComponent<wn_reload_part>();
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  // Five in the tube, one of them chambered and not yet fired.
  static void chamber() {
    winchester_bullets::Bullets_Win = 5;
    wn_reload_part::wn_OnceReloaded = true;
    wn_reload_part::reload_part_back = false;
    wn_trigger::wn_clicked = false;
  }
};

void BM_OneShotOfTheLeverRifle(benchmark::State& state) {
  LeverRifle r;
  bench::shotsWithPauses(
      state, r,
      [&] {
        r.trigger->nextFire = 0;
        r.trigger->OnTouchOver();
      },
      [] { LeverRifle::chamber(); });
}
BENCHMARK(BM_OneShotOfTheLeverRifle)->Unit(benchmark::kMicrosecond);

void BM_EmptyTheLeverRiflesTube(benchmark::State& state) {
  LeverRifle r;
  for (auto _ : state) {
    winchester_bullets::Bullets_Win = 5;
    for (int shot = 0; shot < 5; ++shot) {
      r.lever->OnTouchDown();
      r.lever->OnTouchDown();
      for (int f = 0; f < 10; ++f) {
        r.trigger->OnTouchOver();
        r.e.step(kFrame);
      }
    }
    if (winchester_bullets::Bullets_Win != 0) state.SkipWithError("the tube was not emptied");
  }
}
BENCHMARK(BM_EmptyTheLeverRiflesTube)->Unit(benchmark::kMillisecond);

// The pump shotgun of its row in the gun view, its safety off, the fire
// button held.
struct PumpShotgun : bench::ShownWeapon {
  sp_trigger* trigger = nullptr;
  sp_reload_right_script* pump = nullptr;
  PumpShotgun() : ShownWeapon(content::weapons::templatePath(19)) {
    trigger = e.find("sp_010_trigger")->GetComponent<sp_trigger>();
    pump = e.find("sp_010_reload_part_right")->GetComponent<sp_reload_right_script>();
    sp_lock::sp_locked = false;
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  // Eight in the tube, one of them chambered and not yet fired.
  static void chamber() {
    spas_bullets::Bullets_SP = 8;
    sp_reload_right_script::sp_OnceReloaded = true;
    sp_reload_right_script::reload_part_back_sp = false;
    sp_trigger::sp_clicked = false;
  }
};

void BM_OneShotOfThePumpShotgun(benchmark::State& state) {
  PumpShotgun g;
  bench::shotsWithPauses(
      state, g,
      [&] {
        g.trigger->nextFire = 0;
        g.trigger->OnTouchOver();
      },
      [] { PumpShotgun::chamber(); });
}
BENCHMARK(BM_OneShotOfThePumpShotgun)->Unit(benchmark::kMicrosecond);

void BM_EmptyThePumpShotgunsTube(benchmark::State& state) {
  PumpShotgun g;
  for (auto _ : state) {
    spas_bullets::Bullets_SP = 8;
    for (int shot = 0; shot < 8; ++shot) {
      g.pump->ReloadBack();
      g.pump->ReloadBack();
      for (int f = 0; f < 10; ++f) {
        g.trigger->OnTouchOver();
        g.e.step(kFrame);
      }
    }
    if (spas_bullets::Bullets_SP != 0) state.SkipWithError("the tube was not emptied");
  }
}
BENCHMARK(BM_EmptyThePumpShotgunsTube)->Unit(benchmark::kMillisecond);

}  // namespace
