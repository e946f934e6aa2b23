// The game's tests drive the engine through this: an engine with a
// recording host and an in-memory store, content registered, frames stepped
// at a fixed delta, host answers posted, the log read.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace eng {

class TestDriver {
 public:
  using Content = std::function<void(Engine&)>;
  explicit TestDriver(Content content = {}, uint64_t seed = 1);
  ~TestDriver();

  Engine& engine() { return *engine_; }
  RecordingHost& host() { return *host_; }
  MemoryStore& store() { return *store_; }

  void load(int sceneIndex) { engine_->loadSceneNow(sceneIndex); }
  void frame() { engine_->step(dt_); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Steps whole frames until at least this much real time has passed.
  void seconds(double s);
  void setDelta(double dt) { dt_ = dt; }
  double delta() const { return dt_; }

  // Answers arrive at the start of the next frame.
  void answer(const std::string& object, const std::string& op, const std::string& text = "") {
    host_->post({object, op, text});
  }

  Object* find(const std::string& name) { return engine_->find(name); }
  Object& require(const std::string& name);

  size_t errors() const;  // Error and Exception entries logged since the driver began
  bool logged(const std::string& text) const { return Log::contains(text); }

 private:
  std::unique_ptr<Engine> engine_;
  RecordingHost* host_ = nullptr;
  MemoryStore* store_ = nullptr;
  double dt_ = 1.0 / 60.0;
  std::string dataDir_;
};

}  // namespace eng
