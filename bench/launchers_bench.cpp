// Speed goals of the launchers (see bench/README.md): one launch, from the
// press to the round leaving with its sound, flash and kick, and a feed
// emptied: the rocket loaded by tool button 5, armed, launched and its
// explosion watched until the next rocket lies by the launcher, the rocket
// launcher of its catalogue row shown in the full "main" scene.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "content/weapons/weapons.h"
#include "engine/input.h"
#include "weapon_sets/bz/bz_trigger.h"
#include "weapon_sets/parts.h"

using namespace eng;

namespace {

using bench::kFrame;

// From the press to the rocket leaving the tube, in one frame.
constexpr double kToTheLaunch = 0.17;

// The rocket launcher in the gun view, a finger held on the screen away
// from its parts and buttons.
struct RocketLauncher : bench::ShownWeapon {
  bz_trigger* trigger = nullptr;
  RocketLauncher() : ShownWeapon(content::weapons::templatePath(10)) {
    trigger = e.find(bz_trigger::kObject)->GetComponent<bz_trigger>();
    e.need<InputModule>().pointerDown(0, {960, 300});
    e.step(kFrame);
  }
  bool rocketLies() { return e.find(sets::bz::dragRound.place.copy) != nullptr; }
};

// The rocket kept in the tube: each launch restarts its flight clip, so it
// is never gone, and the explosions' routines run side by side.
void BM_OneLaunchOfTheRocketLauncher(benchmark::State& state) {
  RocketLauncher r;
  for (auto _ : state) {
    bz_bullet::bz_loaded = true;
    r.trigger->nextFire = 0;
    r.trigger->OnTouchOver();
    r.e.step(kToTheLaunch);
    r.trigger->OnTouchUp();
  }
  if (!bz_trigger::fired) state.SkipWithError("nothing was launched");
}
BENCHMARK(BM_OneLaunchOfTheRocketLauncher)->Unit(benchmark::kMicrosecond);

void BM_LoadLaunchAndWaitForTheNextRocket(benchmark::State& state) {
  RocketLauncher r;
  Object* button = r.e.find("bz_011_bulletB_button");
  for (auto _ : state) {
    SendMessage(button, "DodajMetak");
    for (int f = 0; f < 40; ++f) r.e.step(kFrame);
    r.trigger->nextFire = 0;
    r.trigger->OnTouchOver();
    r.trigger->OnTouchUp();
    for (int f = 0; f < 200; ++f) r.e.step(kFrame);
    if (!bz_trigger::fired || !r.rocketLies()) state.SkipWithError("no launch, or no new rocket");
  }
}
BENCHMARK(BM_LoadLaunchAndWaitForTheNextRocket)->Unit(benchmark::kMillisecond);

}  // namespace
