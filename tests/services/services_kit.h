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

// A picture of noise, which no encoding makes much smaller than its pixels
// (150 x 150 is some 90,000 bytes).
inline std::vector<uint8_t> noisePng(int width, int height, uint32_t seed = 1) {
  eng::Texture t;
  t.width = width;
  t.height = height;
  t.rgba.resize(static_cast<size_t>(width * height * 4));
  for (auto& b : t.rgba) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  return eng::encodePng(t);
}

// A PNG chunk's check sum over its type and data.
inline uint32_t chunkCrc(const uint8_t* from, size_t n) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= from[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void putBigEndian(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int k = 0; k < 4; ++k) v[at + static_cast<size_t>(k)] = static_cast<uint8_t>(x >> (24 - 8 * k));
}

// The same bytes with a header that claims another size (its check sum
// made right, so that only the size lies).
inline std::vector<uint8_t> withClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
  putBigEndian(png, 16, width);  // the header's data follows the signature, its length and "IHDR"
  putBigEndian(png, 20, height);
  putBigEndian(png, 29, chunkCrc(&png[12], 4 + 13));
  return png;
}

// The same picture with a text chunk of the sender's before its end.
inline std::vector<uint8_t> withTextChunk(std::vector<uint8_t> png, const std::string& text) {
  std::vector<uint8_t> chunk(4);
  putBigEndian(chunk, 0, static_cast<uint32_t>(text.size()));
  for (char c : std::string("tEXt") + text) chunk.push_back(static_cast<uint8_t>(c));
  chunk.resize(chunk.size() + 4);
  putBigEndian(chunk, chunk.size() - 4, chunkCrc(&chunk[4], chunk.size() - 8));
  png.insert(png.end() - 12, chunk.begin(), chunk.end());  // before IEND
  return png;
}

inline std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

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
