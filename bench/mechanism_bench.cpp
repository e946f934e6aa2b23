// Speed goals of the universal trigger (see bench/README.md): one shot from
// the hold step to the count, and a 30-round magazine emptied on full
// automatic, in the full "main" scene with the see-through rifle shown.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/input.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/main_init.h"
#include "shell/save_load_global_settings.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

Object* rootNamed(Engine& e, const std::string& name) {
  for (Object* o : e.activeScene()->roots())
    if (o->name() == name) return o;
  return nullptr;
}

// The rifle shown in the gun view, magazine seated and charged, off safe.
struct Rifle {
  Engine e{std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>()};
  mguntrigger* trigger = nullptr;
  Rifle() {
    content::RegisterAll(e);
    e.store().setString("PrviPut", "no");
    e.store().setInt("br_dostupnih_o", 28);
    e.loadSceneNow(content::kMainScene);
    e.step(kFrame);
    rootNamed(e, "InitMain")->findChild("_init")->GetComponent<main_init>()->oruzja[0] =
        "Weapons/Modular/TransparentRifle";
    save_load_GlobalSettings::vr_Oruzja.assign(28, 0);
    e.store().setInt("menu_pozicija", 0);
    rootNamed(e, "InitMenuMain")->SetActive(true);
    rootNamed(e, "InitMain")->SetActive(true);
    rootNamed(e, "_init_menu")->SetActive(false);
    rootNamed(e, "InitMenu")->SetActive(false);
    for (int f = 0; f < 20; ++f) e.step(kFrame);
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
