// The game's tests drive the engine through this: an engine with a
// recording host and an in-memory store, content registered, frames stepped
// at a fixed delta, host answers posted, the log read, and the player's
// touches, keys, stick and accelerometer.
//
// Input calls queue what the player does; it takes effect in the next frame
// stepped. Calls that step frames themselves say so.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/input.h"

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

  // ---- the screen ----
  void setScreen(int width, int height);  // the UI is laid out again at once

  // ---- pointers (id 0 unless told) ----
  InputModule& input() { return engine_->need<InputModule>(); }
  void press(glm::vec2 screen, int pointer = 0) { input().pointerDown(pointer, screen); }
  void move(glm::vec2 screen, int pointer = 0) { input().pointerMove(pointer, screen); }
  void release(int pointer = 0) { input().pointerUp(pointer); }  // where it is
  void release(glm::vec2 screen, int pointer = 0) { input().pointerUp(pointer, screen); }
  void cancel(int pointer = 0) { input().pointerCancel(pointer); }
  // The screen point of an active object: its box collider's centre through
  // the main camera, else its rectangle's centre, else its position through
  // the main camera. Throws when there is no such object or no camera to use.
  glm::vec2 screenPointOf(const std::string& name);
  void pressOn(const std::string& name, int pointer = 0) { press(screenPointOf(name), pointer); }
  void moveOnto(const std::string& name, int pointer = 0) { move(screenPointOf(name), pointer); }
  void releaseOn(const std::string& name, int pointer = 0) { release(screenPointOf(name), pointer); }
  void hold(int frameCount) { frames(frameCount); }
  // Steps: the press frame, `frameCount` frames moving evenly along the path
  // (by length), then the release frame at its end.
  void drag(const std::vector<glm::vec2>& path, int frameCount, int pointer = 0);
  // Steps two frames: a press on the control's rectangle centre, then the release there.
  void clickUI(const std::string& name, int pointer = 0);

  // ---- keys, stick, accelerometer ----
  void keyDown(std::string_view key) { input().keyDown(key); }
  void keyUp(std::string_view key) { input().keyUp(key); }
  void setAxis(std::string_view axis, float value) { input().setAxis(axis, value); }
  void setAcceleration(glm::vec3 g) { input().setAcceleration(g); }

  // ---- the GUI pass ----
  // Steps a frame in whose GUI pass the first button with this label is
  // pressed; false when no such button was drawn.
  bool pressGuiButton(const std::string& label);

 private:
  std::unique_ptr<Engine> engine_;
  RecordingHost* host_ = nullptr;
  MemoryStore* store_ = nullptr;
  double dt_ = 1.0 / 60.0;
  std::string dataDir_;
};

}  // namespace eng
