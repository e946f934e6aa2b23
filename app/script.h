// Scripts: the inputs of a run without a window, one command a line.
//
//   # a comment line
//   wait 1.5                  frames 10
//   tap btn_Oruzje            tap 960 540
//   press trigger             hold 30             release
//   drag rel_button -0.6 0    key back
//   host _LNG SetLanguage local_en
//   screen 1920 1080          dump                shot first.png
//   expect text txt_bullets_num 29/30
//
// A whole script is read before anything runs, so a fault in its words
// stops it before the game starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace app {

// What a finger goes to: an object by name or a screen point in pixels
// from the bottom-left corner.
struct Target {
  std::string name;
  std::optional<glm::vec2> point;
};

enum class Op { Wait, Frames, Tap, Press, Hold, Release, Drag, Key, Host, Screen, Dump, Shot, ExpectText };

struct Command {
  int line = 0;
  Op op = Op::Dump;
  Target target;          // tap, press, drag
  int64_t frames = 0;     // frames, hold, drag
  double seconds = 0;     // wait
  glm::vec2 offset{0.f};  // drag
  glm::ivec2 size{0};     // screen
  std::string name;       // key; host's object; shot's file; expect's object
  std::string operation;  // host
  std::string text;       // host's answer; expect's text
};

struct Script {
  std::vector<Command> commands;
};

// The script, or its first fault as "line N: what is wrong".
std::variant<Script, std::string> parseScript(std::string_view text);

}  // namespace app
