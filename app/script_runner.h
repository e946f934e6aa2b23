// Runs a script against an engine, frame by frame at 60 frames a second.
//
// Each input takes the frames it needs to be seen: press, release, type
// and a host answer one frame each, tap and key two (down, then up), move
// its moving frames, drag its press frame, its moving frames and its
// release frame, accel the frames it is given. Checks, clock, phone,
// answer, screen, dump and shot take none.
//
// The run is the same for one script and one seed: the wall clock starts at
// clockStart() and moves with the game's real time and with `clock`, and
// what the log and the dumps show comes from one transcript of the run.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "app/script.h"
#include "engine/date.h"
#include "engine/engine.h"
#include "engine/transcript.h"

namespace app {

// Gives the engine the wall clock of a run without a window: clockStart(),
// then on with the engine's real time and with what the returned shift adds.
std::shared_ptr<std::chrono::seconds> useRunClock(eng::Engine& e);

class ScriptRunner {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  // Before the first scene is loaded, so that the transcript has all of it.
  ScriptRunner(eng::Engine& e, std::ostream& out);
  // Runs every command in order; false, with "line N: what went wrong", at
  // the first that cannot be done or whose expectation fails. A command
  // that cannot be done fails before it changes anything.
  bool run(const Script& script, std::string& fault);

 private:
  void execute(const Command& c);
  void frames(int64_t n);
  // ---- fingers ----
  void press(const Command& c);
  void move(const Command& c);
  void release(const Command& c);
  void drag(const Command& c);
  void typeText(const std::string& text);
  eng::DesktopHost& phone(const char* command);
  // An active object by name or path.
  eng::Object& require(const std::string& name) const;
  // An object by name or path, active or not.
  eng::Object& existing(const std::string& name) const;
  // Where a finger on the target lands on the screen.
  glm::vec2 pointOf(const Target& t) const;
  // The finger's way as it moves the target by an offset in the target's own
  // space (world units for a collider, pixels otherwise), for 0..1 of the way.
  std::function<glm::vec2(float)> dragPath(const Target& t, glm::vec2 offset) const;
  // ---- what is seen ----
  void dump();
  void shot(const std::string& file);
  void expectText(const std::string& object, const std::string& text);
  void expectLog(const Command& c);
  void expectActive(const Command& c);
  void expectAt(const Command& c);
  void expectToggle(const Command& c);
  void expectDrawn(const Command& c);

  eng::Engine& e_;
  std::ostream& out_;
  eng::Transcript transcript_;
  std::shared_ptr<std::chrono::seconds> clockShift_;
  std::map<int, glm::vec2> fingers_;  // the fingers down, where they are
  uint64_t dumped_ = 0;               // the first line the next dump shows
  uint64_t logFrom_ = 0;              // where the next expect log looks from
  int lastLogCheck_ = 0;              // the line of the last expect log that found its text
};

// The moment the wall clock of a run without a window starts at.
eng::DateTime clockStart();

}  // namespace app
