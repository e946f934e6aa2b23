// Scripts: the inputs of a run without a window and the checks on what the
// game shows, one command a line.
//
//   # a comment line
//   wait 1.5                  frames 10
//   tap btn_Oruzje            tap 960 540
//   press trigger             hold 30             release
//   press rel_button          move 900 500 5      rest 3        release
//   finger 1 press lock       finger 1 release
//   drag rel_button -0.6 0    key back            type Old Faithful
//   accel 0 0 -1              clock +24           phone off
//   answer IsNativeAdLoaded true
//   host _LNG SetLanguage local_en
//   screen 1920 1080          dump                shot first.png
//   expect text txt_bullets_num 29/30
//   expect log sound: GunShot on trigger          expect no log [Error]
//   expect active EditNamePencil                  expect at trigger 0 -0.4
//   expect on ShowTips        expect shown NaziviOruzja/gun_name_rw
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

// What a finger goes to: an object by name (or by a path of names,
// "Parent/Child") or a screen point in pixels from the bottom-left corner.
struct Target {
  std::string name;
  std::optional<glm::vec2> point;
};

enum class Op {
  Wait,
  Frames,
  Tap,
  Press,
  Hold,
  Rest,
  Move,
  Release,
  Drag,
  Key,
  Type,
  Accel,
  Clock,
  Phone,
  Answer,
  Host,
  Screen,
  Dump,
  Shot,
  ExpectText,
  ExpectLog,
  ExpectNoLog,
  ExpectActive,
  ExpectInactive,
  ExpectAt,
  ExpectOn,
  ExpectOff,
  ExpectShown,
  ExpectHidden,
};

struct Command {
  int line = 0;
  Op op = Op::Dump;
  int finger = 0;         // press, move, release
  Target target;          // tap, press, move, drag
  int64_t frames = 0;     // frames, hold, move, drag, accel
  double seconds = 0;     // wait
  double hours = 0;       // clock
  glm::vec2 offset{0.f};  // drag; expect at's place
  float tolerance = 0;    // expect at
  glm::vec3 acceleration{0.f};
  bool on = false;                // phone
  std::variant<bool, int> value;  // answer
  glm::ivec2 size{0};             // screen
  std::string name;               // key; host's object; shot's file; answer's query; an expectation's object
  std::string operation;          // host
  std::string text;               // host's answer; what is typed; expect text's and expect log's text
};

struct Script {
  std::vector<Command> commands;
};

// The script, or its first fault as "line N: what is wrong".
std::variant<Script, std::string> parseScript(std::string_view text);

// Every command with what it does, for --help.
std::string scriptCommandsHelp();

}  // namespace app
