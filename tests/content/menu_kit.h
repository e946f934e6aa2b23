// The menu scene "main" with a clock the test sets, started as the loader
// starts it; and the ways back from the gun view.
#pragma once

#include <gtest/gtest.h>

#include "engine/date.h"
#include "engine/network.h"
#include "gun_view_kit.h"
#include "shell/panel_main_menu2.h"
#include "shell/start_init.h"

namespace kit {

inline eng::DateTime at(const char* text) { return *eng::DateTime::parse(text); }

class MenuStage : public Stage {
 public:
  eng::DateTime now = at("2026-03-04T10:00:00");
  eng::FakeNetwork* network = nullptr;

  // A store that has run before (the carousel order kept, a reward granted
  // just now, so no calendar opens), the clock set.
  void startMenu() {
    d.store().setString("LastPlayDate", now.text());
    d.store().setInt("redniDan", 1);
    d.store().setInt("reward0", 1);
    d.engine().need<eng::Calendar>().setSource([this] { return now; });
    network = &d.engine().need<eng::Network>().use<eng::FakeNetwork>();
    start();
  }
  // As on a fresh install.
  void startFresh() {
    d.engine().need<eng::Calendar>().setSource([this] { return now; });
    network = &d.engine().need<eng::Network>().use<eng::FakeNetwork>();
    d.load(content::kMainScene);
    d.frame();
  }
  start_init& menu() { return *start_init::Instance; }
  Panel_Main_Menu2& carousel() { return *Panel_Main_Menu2::Instance; }
  eng::Object* object(const eng::Ref<eng::Object>& r) { return r.get(); }
  bool active(const eng::Ref<eng::Object>& r) { return r && r->activeInHierarchy(); }
  // The carousel, opened from the first-level menu.
  void openCarousel() {
    menu().PanelMenu2->SetActive(true);
    d.frame();
  }
  // To the gun view and back with the back key.
  void returnFromGunView() {
    show(0);
    d.seconds(0.2);
    d.keyDown(eng::Key::Back);
    d.frame();
    d.keyUp(eng::Key::Back);
    d.frame();
  }
  // What taps at the wrong moment have caused: failed steps, routines
  // that could not start.
  size_t failures() {
    size_t n = 0;
    for (const auto& e : eng::Log::entries())
      n += e.type == eng::LogType::Exception ||
           (e.type == eng::LogType::Error && e.message.find("could not start") != std::string::npos);
    return n;
  }
  size_t shortClicks() {
    size_t n = 0;
    for (const auto& e : d.engine().need<eng::AudioModule>().record())
      if (e.clip == "btn_short" && e.kind == eng::AudioKind::OneShot) ++n;
    return n;
  }
};

struct Menu : ::testing::Test, MenuStage {
  void SetUp() override { startMenu(); }
};

}  // namespace kit
