// Scenes and helpers for the services' tests.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/png_codec.h"
#include "engine/testing/driver.h"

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

}  // namespace kit
