// Speed goals of the launchers (see bench/README.md): one launch, from the
// press to the round leaving with its sound, flash and kick, and a feed
// emptied: the rocket loaded by tool button 5, armed, launched and its
// explosion watched until the next rocket lies by the launcher; the M16's
// grenade loaded, launched and its case thrown out until the next grenade
// lies by the rifle. Each weapon is shown at its catalogue row in the full
// "main" scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/shown_weapon.h"
#include "content/weapons/weapons.h"
#include "engine/input.h"
#include "weapon_sets/bz/bz_trigger.h"
#include "weapon_sets/m16/m16_grenade_reload.h"
#include "weapon_sets/m16/m16_grenade_trigger_script.h"
#include "weapon_sets/parts.h"

using namespace eng;

namespace {

using bench::kFrame;
using Clock = std::chrono::steady_clock;

// A launch spans frames of the whole scene (its steps wait in routines):
// each iteration counts the time of `launch` less that of `frames`, the
// same frames with nothing launched, so that what is timed is the launch.
template <class Launch, class Frames>
void launchesLessTheirFrames(benchmark::State& state, Launch launch, Frames frames) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    launch();
    const Clock::time_point launched = Clock::now();
    frames();
    const std::chrono::duration<double> with = launched - start, without = Clock::now() - launched;
    state.SetIterationTime(std::max(0.0, with.count() - without.count()));
  }
}

// From the press to the rocket leaving the tube, in one frame; from the
// pull to the rifle's kick and from then to the grenade leaving, a frame
// each.
constexpr double kToTheLaunch = 0.17;
constexpr double kGrenadeKicks = 0.02, kGrenadeLeaves = 0.4;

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
  launchesLessTheirFrames(
      state,
      [&] {
        bz_bullet::bz_loaded = true;
        r.trigger->nextFire = 0;
        r.trigger->OnTouchOver();
        r.e.step(kToTheLaunch);
        r.trigger->OnTouchUp();
      },
      [&] { r.e.step(kToTheLaunch); });
  if (!bz_trigger::fired) state.SkipWithError("nothing was launched");
}
BENCHMARK(BM_OneLaunchOfTheRocketLauncher)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// The M16 in the gun view, its grenade launcher worked by tool buttons 5
// to 7 with a finger held away from its parts and buttons.
struct GrenadeLauncher : bench::ShownWeapon {
  m16_grenade_trigger_script* trigger = nullptr;
  m16_grenade_reload* breech = nullptr;
  Object* grenadeButton = nullptr;
  GrenadeLauncher() : ShownWeapon(content::weapons::templatePath(8)) {
    trigger = e.find(m16_grenade_trigger_script::kObject)->GetComponent<m16_grenade_trigger_script>();
    breech = e.find(m16_grenade_reload::kObject)->GetComponent<m16_grenade_reload>();
    grenadeButton = e.find("m16_016_grenade_button");
    e.need<InputModule>().pointerDown(0, {960, 300});
    e.step(kFrame);
  }
  bool grenadeLies() {
    Object* g = e.find(sets::m16::dragRound.place.copy);
    auto* box = g ? g->GetComponent<BoxCollider>() : nullptr;
    return box && box->enabled();
  }
};

// The grenade left in the launcher: each launch is let through by the
// loaded flag, and its routines run side by side with the next ones.
void BM_OneLaunchOfTheGrenadeLauncher(benchmark::State& state) {
  GrenadeLauncher g;
  launchesLessTheirFrames(
      state,
      [&] {
        m16_grenade_script::granade_loaded = true;
        m16_grenade_trigger_script::animRun = false;
        g.trigger->nextFire = 0;
        g.trigger->pressed = false;
        g.trigger->OnTouchOver();
        g.e.step(kGrenadeKicks);
        g.e.step(kGrenadeLeaves);
        g.trigger->OnTouchUp();
      },
      [&] {
        g.e.step(kGrenadeKicks);
        g.e.step(kGrenadeLeaves);
      });
  if (m16_grenade_trigger_script::P == 0) state.SkipWithError("nothing was launched");
}
BENCHMARK(BM_OneLaunchOfTheGrenadeLauncher)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LoadLaunchEjectAndWaitForTheNextGrenade(benchmark::State& state) {
  GrenadeLauncher g;
  for (auto _ : state) {
    g.breech->StaviKapislu();
    SendMessage(g.grenadeButton, "DodajMetak");
    for (int f = 0; f < 40; ++f) g.e.step(kFrame);
    g.breech->StaviKapislu();
    g.trigger->nextFire = 0;
    g.trigger->OnTouchOver();
    g.trigger->OnTouchUp();
    for (int f = 0; f < 80; ++f) g.e.step(kFrame);
    g.breech->StaviKapislu();
    for (int f = 0; f < 80; ++f) g.e.step(kFrame);
    if (!g.grenadeLies()) state.SkipWithError("no new grenade");
    g.breech->StaviKapislu();
  }
}
BENCHMARK(BM_LoadLaunchEjectAndWaitForTheNextGrenade)->Unit(benchmark::kMillisecond);

}  // namespace
