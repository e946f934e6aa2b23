// What the game logged and what it played, as lines in the order they
// happened: every log entry ("[Warning] TEXT"), and from the engine's
// records every sound started ("sound: CLIP on OBJECT"), particle system
// played ("particles: OBJECT") and burst given off ("burst: OBJECT N"), and
// every animation clip or animator state started ("clip: NAME on OBJECT",
// "state: NAME on OBJECT").
//
// The records are kept whether or not anyone reads them; only a transcript
// turns them into lines, so the log itself carries no such lines. What was
// recorded before a log entry comes before that entry's line; records noted
// in one stretch between two entries come in the order of their game time.
//
// Lines are numbered from the transcript's start, and the numbers stay when
// the oldest lines are dropped (beyond kLineLimit), so a reader keeps its
// place with a number.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/engine.h"

namespace eng {

class Transcript {
 public:
  static constexpr size_t kLineLimit = 200000;

  // Begins with what the log holds already.
  explicit Transcript(Engine& e);
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // The number the next line will have; what was noted up to now is in.
  uint64_t end();
  // The oldest line still kept.
  uint64_t begin() const { return dropped_; }
  // Line n, for begin() <= n < end().
  const std::string& line(uint64_t n) const { return lines_[n - dropped_]; }

 private:
  void catchUp();
  void takeRecords();
  void add(std::string line);

  Engine& e_;
  int subscription_ = 0;
  size_t logSeen_ = 0;
  uint64_t soundsSeen_ = 0, burstsSeen_ = 0, clipsSeen_ = 0;
  std::deque<std::string> lines_;
  uint64_t dropped_ = 0;
};

}  // namespace eng
