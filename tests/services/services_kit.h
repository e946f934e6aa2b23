// Scenes and helpers for the services' tests.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/png_codec.h"
#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"
#include "shell/init_script_global_var.h"
#include "shell/start_init.h"
#include "shell/text_manager.h"

namespace kit {

// One scene of index 0 built by `build`.
inline eng::TestDriver::Content scene(std::function<void()> build) {
  return [build = std::move(build)](eng::Engine& e) { e.registerScene(0, "stage", build); };
}

// File reads take real time on the web worker: frames are stepped with short
// sleeps until `done` holds, at most maxFrames of them.
inline bool settle(eng::TestDriver& d, const std::function<bool()>& done, int maxFrames = 400) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    d.frame();
  }
  return done();
}

// A small RGBA picture of a size, as PNG bytes.
inline std::vector<uint8_t> pngOf(int width, int height) {
  eng::Texture t;
  t.width = width;
  t.height = height;
  t.rgba.assign(static_cast<size_t>(width * height * 4), 200);
  return eng::encodePng(t);
}

// The menu controller as the services see it: only its exit panel. Its
// object stays switched off, so none of the menu's own steps run.
inline void menuWithExitPanel(eng::Object* panel) {
  eng::Object* o = eng::CreateObject("_init_menu");
  o->SetActive(false);
  auto* menu = o->AddComponent<start_init>();
  menu->PanelEXIT = panel;
  start_init::Instance = menu;
}

// The menu's scene globals as the leaderboard sees them: the player's name,
// picture and default picture, and a table that translates "SIGN IN".
inline _initScript_globalVar& menuGlobals() {
  eng::Object* o = eng::CreateObject("GlobalVar");
  o->SetActive(false);
  auto* g = o->AddComponent<_initScript_globalVar>();
  g->PlayerName = eng::CreateObject("PlayerName")->AddComponent<eng::Text>();
  g->ImageForLeaderboard = eng::CreateObject("ImageForLeaderboard")->AddComponent<eng::Image>();
  g->SpriteDefLeader = eng::makeSolidSprite("SpriteDefLeader", {1, 1}, eng::Color(1));
  _initScript_globalVar::instance = g;
  TextManager::textTable = TextTable{{"SIGN IN", "PRIJAVI SE"}};
  return *g;
}

}  // namespace kit
