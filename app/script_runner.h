// Runs a script against an engine, frame by frame at 60 frames a second.
//
// Each input takes the frames it needs to be seen: press, release and a
// host answer one frame each, tap and key two (down, then up), drag its
// press frame, its moving frames and its release frame.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "app/script.h"
#include "engine/engine.h"

namespace app {

class ScriptRunner {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  ScriptRunner(eng::Engine& e, std::ostream& out) : e_(e), out_(out) {}
  // Runs every command in order; false, with "line N: what went wrong", at
  // the first that cannot be done or whose expectation fails.
  bool run(const Script& script, std::string& fault);

 private:
  void execute(const Command& c);
  void frames(int64_t n);
  // Where a finger on the target lands on the screen.
  glm::vec2 pointOf(const Target& t) const;
  // The finger's way as it moves the target by an offset in the target's own
  // space (world units for a collider, pixels otherwise), for 0..1 of the way.
  std::function<glm::vec2(float)> dragPath(const Target& t, glm::vec2 offset) const;
  void dump();
  void shot(const std::string& file);
  void expectText(const std::string& object, const std::string& text);

  eng::Engine& e_;
  std::ostream& out_;
  bool held_ = false;
  size_t logShown_ = 0;
};

}  // namespace app
