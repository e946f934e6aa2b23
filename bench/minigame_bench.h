// A mini-game's scene on a portrait phone for the speed goals: the game's
// content, the scene loaded and stepped at 60 frames a second.
#pragma once

#include <memory>

#include "content/content.h"
#include "engine/engine.h"

class MiniGameBench {
 public:
  explicit MiniGameBench(int scene) {
    content::RegisterAll(e);
    e.screen() = {1080, 1920, 0};
    e.loadSceneNow(scene);
  }
  void frames(int n) {
    for (int f = 0; f < n; ++f) frame();
  }
  void frame() { e.step(1.0 / 60); }

  eng::Engine e{std::make_unique<eng::RecordingHost>(), std::make_unique<eng::MemoryStore>()};
};
