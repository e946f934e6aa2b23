// The full "main" scene of the game with a weapon template shown in its gun
// view at carousel position 0, for the weapons' speed goals.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/engine.h"
#include "shell/main_init.h"
#include "shell/save_load_global_settings.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

inline eng::Object* rootNamed(eng::Engine& e, const std::string& name) {
  for (eng::Object* o : e.activeScene()->roots())
    if (o->name() == name) return o;
  return nullptr;
}

struct GunView {
  eng::Engine e{std::make_unique<eng::RecordingHost>(), std::make_unique<eng::MemoryStore>()};

  explicit GunView(const std::string& weapon) {
    content::RegisterAll(e);
    e.store().setString("PrviPut", "no");
    e.store().setInt("br_dostupnih_o", 28);
    e.loadSceneNow(content::kMainScene);
    e.step(kFrame);
    rootNamed(e, "InitMain")->findChild("_init")->GetComponent<main_init>()->oruzja[0] = weapon;
    save_load_GlobalSettings::vr_Oruzja.assign(28, 0);
    e.store().setInt("menu_pozicija", 0);
    // The gun view's groups on, the menu's off, as the carousel leaves them.
    for (const char* group : {"InitMenuMain", "InitMain"})
      if (eng::Object* o = rootNamed(e, group)) o->SetActive(true);
    for (const char* group : {"_init_menu", "InitMenu"})
      if (eng::Object* o = rootNamed(e, group)) o->SetActive(false);
    for (int f = 0; f < 20; ++f) e.step(kFrame);
  }
};

// Shots by `fire` as fast as the benchmark asks, the routines of every 64
// shots let run their course outside the timing, `reload` when the
// magazine runs low.
template <class Fire, class Reload>
void shotsWithPauses(benchmark::State& state, eng::Engine& e, Fire fire, Reload reload) {
  long shots = 0;
  for (auto _ : state) {
    if (++shots % 64 == 0) {
      state.PauseTiming();
      for (int f = 0; f < 60; ++f) e.step(kFrame);
      state.ResumeTiming();
    }
    reload();
    fire();
  }
}

}  // namespace bench
