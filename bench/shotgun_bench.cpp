// Speed goals of the shotgun set and of the simplified controller (see
// bench/README.md): one shot, and a feed emptied: the pump gun's tube of
// five, each shot followed by a stroke of the pump by tool button 2; the
// simplified pistol's magazine of 17 on automatic.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "engine/input.h"
#include "mechanism/shotgun/gizmo_shotgun.h"
#include "mechanism/shotgun/shotguntrigger.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "mechanism/shotgun/swipe_lock_shotgun.h"
#include "mechanism/simplified/control_vexa.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;

namespace {

using bench::kFrame;

// The pump gun shown, its gate closed, its safety off, a finger held on the fire button.
struct PumpGun : bench::ShownWeapon {
  shotguntrigger* trigger = nullptr;
  gizmoShotgun* action = nullptr;
  PumpGun() : ShownWeapon("Weapons/Shotgun/PumpShotgun") {
    trigger = e.find("trigger")->GetComponent<shotguntrigger>();
    action = e.find("rel_button")->GetComponent<gizmoShotgun>();
    sp_clip_button::sp_clip = true;
    swipeLockShotgun::locked = false;
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  // A shell chambered and `tube` in the gun.
  void load(int tube) {
    bulletsNo::Bullets = tube;
    gizmoShotgun::OnceReloaded = true;
    gizmoShotgun::reloaded = gizmoShotgun::MaxLeftPos = false;
  }
};

void BM_OneShotOfTheShotgunTrigger(benchmark::State& state) {
  PumpGun g;
  bench::shotsWithPauses(
      state, g,
      [&] {
        g.trigger->nextFire = 0;
        g.trigger->OnTouchOver();
      },
      [&] { g.load(5); });
}
BENCHMARK(BM_OneShotOfTheShotgunTrigger)->Unit(benchmark::kMicrosecond);

void BM_EmptyTheFiveShellTubeOfThePumpGun(benchmark::State& state) {
  PumpGun g;
  for (auto _ : state) {
    g.load(5);
    for (int shot = 0; shot < 5; ++shot) {
      for (int f = 0; f < 8; ++f) {
        g.trigger->OnTouchOver();
        g.e.step(kFrame);
      }
      g.action->ReloadBack();
      g.e.step(kFrame);
      g.action->ReloadFwd();
      g.e.step(kFrame);
    }
    if (bulletsNo::Bullets != 0) state.SkipWithError("the tube was not emptied");
  }
}
BENCHMARK(BM_EmptyTheFiveShellTubeOfThePumpGun)->Unit(benchmark::kMillisecond);

// The simplified pistol shown, its magazine in, racked and on automatic.
struct Pistol : bench::ShownWeapon {
  ControlVexa* controller = nullptr;
  Pistol() : ShownWeapon("Weapons/Pistol") {
    controller = e.find("Telo")->GetComponent<ControlVexa>();
    controller->swtichKocnica = 2;
    controller->rafalBo = true;
    ControlVexa::kocnicaOn = false;
  }
  void load() {
    ControlVexa::brojmetkova = controller->BulletNum;
    ControlVexa::dugmeOn = ControlVexa::firstRecoil = ControlVexa::repetirOn = false;
    controller->canFire = true;
  }
};

void BM_OneShotOfTheSimplifiedController(benchmark::State& state) {
  Pistol p;
  p.controller->rafalBo = false;
  bench::shotsWithPauses(
      state, p,
      [&] {
        p.controller->OnTouchUp();
        p.controller->OnTouchOver();
        ControlVexa::repetirOn = false;  // the slide home at once, for the next shot
      },
      [&] {
        if (ControlVexa::brojmetkova < 2) p.load();
      });
}
BENCHMARK(BM_OneShotOfTheSimplifiedController)->Unit(benchmark::kMicrosecond);

void BM_EmptyTheSimplifiedPistolOnAutomatic(benchmark::State& state) {
  Pistol p;
  for (auto _ : state) {
    p.load();
    p.controller->OnTouchOver();
    for (int f = 0; f < 10 * 18; ++f) p.e.step(kFrame);
    if (ControlVexa::brojmetkova != 0) state.SkipWithError("the magazine was not emptied");
  }
}
BENCHMARK(BM_EmptyTheSimplifiedPistolOnAutomatic)->Unit(benchmark::kMillisecond);

}  // namespace
