// The full "main" scene for the speed goals of the menus and the weapons:
// at its main menu, or with a weapon template shown in the gun view as the
// carousel shows it.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/ui_controls.h"
#include "shell/main_init.h"
#include "shell/save_load_global_settings.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

// The full "main" scene just loaded, on the store of a player who has been
// there before.
struct MainScene {
  eng::Engine e{std::make_unique<eng::RecordingHost>(), std::make_unique<eng::MemoryStore>()};

  MainScene() {
    content::RegisterAll(e);
    e.store().setString("PrviPut", "no");
    e.store().setInt("br_dostupnih_o", 28);
    e.loadSceneNow(content::kMainScene);
    e.step(kFrame);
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

// The main menu on its own: the day's reward calendar and the mini-games
// panel it opens with closed, the intro film played out.
struct MainMenu : MainScene {
  MainMenu() {
    frames(300);
    close("DailyPanel");
    frames(60);
    close("MiniGames1");
    frames(7 * 60);
    for (int f = 0; f < 20 * 60 && e.find("Video"); ++f) e.step(kFrame);
  }
  void close(const std::string& panel) {
    e.find(panel)->findChild("btn_close")->RequireComponent<eng::Button>().onClick.invoke();
  }
};

struct ShownWeapon : MainScene {
  explicit ShownWeapon(const std::string& templatePath) {
    root("InitMain")->findChild("_init")->GetComponent<main_init>()->oruzja[0] = templatePath;
    save_load_GlobalSettings::vr_Oruzja.assign(28, 0);
    e.store().setInt("menu_pozicija", 0);
    root("InitMenuMain")->SetActive(true);
    root("InitMain")->SetActive(true);
    root("_init_menu")->SetActive(false);
    root("InitMenu")->SetActive(false);
    frames(20);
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
