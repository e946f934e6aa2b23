// The game in a desktop window: SDL2, landscape and resizable. The window's
// size in pixels is the engine's screen; the mouse and touch screens feed
// the pointer stream, Escape is the back key and every other key goes in by
// its name; what the keyboard types goes to the text field being edited. Frames follow the display's rate on
// the engine's clock; closing the window quits the game (its store is saved).
#pragma once

#include <ostream>

#include "engine/engine.h"

namespace app {

// Opens the window, loads the first scene and plays until the window is
// closed or the game quits; the program's exit status.
int runWindow(eng::Engine& e, std::ostream& err);

}  // namespace app
