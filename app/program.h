// The program: its command line, the engine it makes, and the three ways it
// runs (a window, a script, a number of frames).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a script's fault, no display, no window
inline constexpr int kExitUsage = 2;   // the command line or its files

// Runs the program with its arguments (without the program's own name);
// returns its exit status.
int run(const std::vector<std::string>& args, const Game& game, std::ostream& out, std::ostream& err);

// What to do instead when there is no window to play in.
std::string scriptModeHint();

}  // namespace app
