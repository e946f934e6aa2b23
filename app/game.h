// What the program runs: the game's content and the answers of a friendly
// phone. The program itself knows no scene; tests give it their own.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/sound_output.h"

namespace app {

struct Game {
  // Registers the scenes (0 is the first), templates, texts and sprites.
  std::function<void(eng::Engine&)> content;
  // Teaches the desktop host what a phone answers.
  std::function<void(eng::DesktopHost&)> phone;
  // Shows a registered weapon template in the gun view in place of the first
  // catalogue row's; false, with the reason, when it cannot.
  std::function<bool(eng::Engine&, const std::string& name, std::string& why)> useTemplate;
  // The sound each clip makes in the window; without it every clip clicks.
  eng::SoundOutput::Recipes sounds;
};

// The game as this build has it.
Game theGame();

}  // namespace app
