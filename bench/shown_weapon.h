// A weapon template shown in the gun view of the full "main" scene, as the
// carousel shows it, for the weapons' speed goals.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "shell/main_init.h"
#include "shell/save_load_global_settings.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

struct ShownWeapon {
  eng::Engine e{std::make_unique<eng::RecordingHost>(), std::make_unique<eng::MemoryStore>()};

  explicit ShownWeapon(const std::string& templatePath) {
    content::RegisterAll(e);
    e.store().setString("PrviPut", "no");
    e.store().setInt("br_dostupnih_o", 28);
    e.loadSceneNow(content::kMainScene);
    e.step(kFrame);
    root("InitMain")->findChild("_init")->GetComponent<main_init>()->oruzja[0] = templatePath;
    save_load_GlobalSettings::vr_Oruzja.assign(28, 0);
    e.store().setInt("menu_pozicija", 0);
    root("InitMenuMain")->SetActive(true);
    root("InitMain")->SetActive(true);
    root("_init_menu")->SetActive(false);
    root("InitMenu")->SetActive(false);
    frames(20);
  }
  eng::Object* root(const std::string& name) {
    for (eng::Object* o : e.activeScene()->roots())
      if (o->name() == name) return o;
    throw std::runtime_error("no root object '" + name + "'");
  }
  void frames(int n) {
    for (int f = 0; f < n; ++f) e.step(kFrame);
  }
};

// Shots by `fire` as fast as the benchmark asks, the routines of every 64
// shots let run their course outside the timing, `reload` when the
// magazine runs low.
template <class Fire, class Reload>
void shotsWithPauses(benchmark::State& state, ShownWeapon& w, Fire fire, Reload reload) {
  long shots = 0;
  for (auto _ : state) {
    if (++shots % 64 == 0) {
      state.PauseTiming();
      w.frames(60);
      state.ResumeTiming();
    }
    reload();
    fire();
  }
}

}  // namespace bench
