// An empty scene to build in, and two small components for the
// presentation tests: one that runs code in a given frame's Update, one that
// writes down the operations clip events call on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/driver.h"

namespace stage {

inline eng::TestDriver::Content emptyScene() {
  return [](eng::Engine& e) { e.registerScene(0, "stage", [] {}); };
}

// Runs `fn` once, in the Update of its first frame.
class Cue : public eng::Component {
  ENG_COMPONENT(Cue)
 public:
  explicit Cue(std::function<void()> fn) : fn_(std::move(fn)) {}
  void Update() override {
    if (!fn_) return;
    auto fn = std::move(fn_);
    fn_ = nullptr;
    fn();
  }

 private:
  std::function<void()> fn_;
};

// Receives "Mark" (with a text) and "Ping" (without).
class Marks : public eng::Component {
  ENG_COMPONENT(Marks)
 public:
  std::vector<std::string> seen;
  std::vector<double> at;
  void Mark(std::string text) {
    seen.push_back(std::move(text));
    at.push_back(eng::Time::time());
  }
  void Ping() { Mark("ping"); }
  static eng::OpTable MakeOps() { return {{"Mark", &Marks::Mark}, {"Ping", &Marks::Ping}}; }
};

}  // namespace stage
