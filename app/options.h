// The program's command line.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class Mode { Window, Script, Frames, Help };

struct Options {
  Mode mode = Mode::Window;
  std::string script;        // --script FILE
  int64_t frames = 0;        // --frames N
  std::string dataDir;       // --data-dir DIR; empty: the player's data folder
  uint64_t seed = 1;         // --seed N
  std::string templateName;  // --template NAME; empty: the catalogue's own
  bool mute = false;         // --mute: the window makes no sound
};

// The options, or why the command line is refused.
std::variant<Options, std::string> parseOptions(const std::vector<std::string>& args);

// The --help text.
std::string usage();

}  // namespace app
