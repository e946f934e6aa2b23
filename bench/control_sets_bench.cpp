// Speed goals of the control sets' triggers (see bench/README.md): one shot
// from the hold step to the count, and a 30-round magazine emptied on
// automatic, the Assault K of its catalogue row shown in the full "main"
// scene; the same for the hand-worked actions, the lever rifle's tube of
// five emptied a lever cycle a shot and the pump shotgun's tube of eight a
// pump cycle a shot.
#include <benchmark/benchmark.h>

#include <type_traits>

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

// A hand-worked action of its row in the gun view (the lever rifle, the
// pump shotgun with its safety off), the fire button held.
template <class Set>
struct HandWorked : bench::ShownWeapon {
  typename Set::Trigger* trigger = nullptr;
  typename Set::Slide* action = nullptr;
  explicit HandWorked(int row) : ShownWeapon(content::weapons::templatePath(row)) {
    trigger = e.find(Set::trigger.object)->template GetComponent<typename Set::Trigger>();
    action = e.find(Set::action.object)->template GetComponent<typename Set::Slide>();
    if constexpr (!std::is_same_v<typename Set::Safety, sets::NoSafety>) Set::Safety::locked = false;
    e.need<InputModule>().pointerDown(0, {70, 980});
    e.step(kFrame);
  }
  // A full tube, one of it chambered and not yet fired.
  static void chamber() {
    Set::Counter::count = Set::counter.capacity;
    Set::Slide::chambered = true;
    Set::Slide::back = false;
    Set::Trigger::fired = false;
  }
};

template <class Set>
void BM_OneShotOfAHandWorkedAction(benchmark::State& state, int row) {
  HandWorked<Set> w(row);
  bench::shotsWithPauses(
      state, w,
      [&] {
        w.trigger->nextFire = 0;
        w.trigger->OnTouchOver();
      },
      [] { HandWorked<Set>::chamber(); });
}

// A stroke back and forward, and ten frames of the fire button held, a shot.
template <class Set>
void BM_EmptyAHandWorkedTube(benchmark::State& state, int row) {
  HandWorked<Set> w(row);
  for (auto _ : state) {
    Set::Counter::count = Set::counter.capacity;
    for (int shot = 0; shot < Set::counter.capacity; ++shot) {
      w.action->OnTouchDown();
      w.action->OnTouchDown();
      for (int f = 0; f < 10; ++f) {
        w.trigger->OnTouchOver();
        w.e.step(kFrame);
      }
    }
    if (Set::Counter::count != 0) state.SkipWithError("the tube was not emptied");
  }
}

[[maybe_unused]] const bool kHandWorkedRegistered = [] {
  using benchmark::RegisterBenchmark;
  RegisterBenchmark("BM_OneShotOfTheLeverRifle", BM_OneShotOfAHandWorkedAction<sets::wn>, 22)
      ->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("BM_EmptyTheLeverRiflesTube", BM_EmptyAHandWorkedTube<sets::wn>, 22)
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("BM_OneShotOfThePumpShotgun", BM_OneShotOfAHandWorkedAction<sets::sp>, 19)
      ->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("BM_EmptyThePumpShotgunsTube", BM_EmptyAHandWorkedTube<sets::sp>, 19)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
