// What the program needs of SDL: the window (with its sound) and the
// pictures of screenshots. The program itself links no SDL: these calls come
// from the window module (armsim_window.so beside the executable), opened the
// first time one is needed, so that a run without a window never maps SDL
// and the libraries it pulls in. The tests link the same code in instead.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/sound_output.h"
#include "engine/sprite.h"

namespace app {

struct WindowSound {
  bool on = true;
  eng::SoundOutput::Recipes recipes;
};

struct WindowCalls {
  // Opens the window, loads the first scene and plays until the window is
  // closed or the game quits; the program's exit status.
  int (*runWindow)(eng::Engine& e, std::ostream& err, const WindowSound& sound);
  // A screenshot's picture (draw/screenshot.h) and its PNG file.
  std::optional<eng::Texture> (*capture)(eng::Engine& e, std::string* error);
  bool (*savePng)(const std::string& path, const eng::Texture& picture, std::string* error);
};

// The calls of the code linked in (the window module's, or a test's).
const WindowCalls& linkedWindowCalls();

// The calls for this program; nullptr, with the reason, when the window
// module cannot be opened.
const WindowCalls* windowCalls(std::string& why);

}  // namespace app

// The module's one entry point, looked up by name.
extern "C" const app::WindowCalls* armsim_window_calls();
