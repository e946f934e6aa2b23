/*
 * Sets up an engine for a test and turns player actions into queued input plus stepped frames.
 * Gestures such as a drag or a click step a frame between their parts, so the engine sees the
 * press before the release. The log is shared by the process, so it is cleared before the engine
 * is built and the error count covers this driver's run.
 */
#include "engine/testing/driver.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/gui.h"
#include "engine/ui_events.h"
#include "engine/ui_rect.h"

namespace eng {

TestDriver::TestDriver(Content content, uint64_t seed) {
  auto host = std::make_unique<RecordingHost>();
  auto store = std::make_unique<MemoryStore>();
  // The engine takes ownership below; these plain pointers are kept for the tests and are valid
  // only while engine_ lives.
  host_ = host.get();
  store_ = store.get();
  Log::clear();
  engine_ = std::make_unique<Engine>(std::move(host), std::move(store), seed);
  dataDir_ =
      (std::filesystem::temp_directory_path() / ("armsim-test-" + std::to_string(::getpid()))).string();
  engine_->setDataDir(dataDir_);
  if (content) content(*engine_);
}

TestDriver::~TestDriver() {
  // The engine goes first, so nothing it does while closing can write into a removed directory.
  // The error code keeps a failed removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestDriver::seconds(double s) {
  // Part of a frame counts as a whole one: 0.11 s at 1/60 is 6.6, so 7 frames. The small allowance
  // stops a rounding error just above a whole number from adding a frame.
  int n = static_cast<int>(std::ceil(s / dt_ - 1e-9));
  frames(n);
}

Object& TestDriver::require(const std::string& name) {
  Object* o = engine_->find(name);
  if (!o) throw std::runtime_error("no active object named '" + name + "'");
  return *o;
}

void TestDriver::setScreen(int width, int height) {
  engine_->screen().width = width;
  engine_->screen().height = height;
  if (auto* ui = engine_->module<UiModule>()) ui->layoutAll();
}

glm::vec2 TestDriver::screenPointOf(const std::string& name) {
  Object& o = require(name);
  auto through = [&](const glm::vec3& world) {
    Camera* cam = Camera::main();
    if (!cam) throw std::runtime_error("no main camera to find '" + name + "' on the screen");
    return glm::vec2(cam->worldToScreenPoint(world));
  };
  if (auto* box = o.GetComponent<BoxCollider>()) return through(box->worldCenter());
  if (auto* rt = o.GetComponent<RectTransform>()) return rt->screenRect().center();
  return through(o.position());
}

void TestDriver::drag(const std::vector<glm::vec2>& path, int frameCount, int pointer) {
  if (path.empty()) return;
  std::vector<float> at{0.f};  // length along the path to each point
  for (size_t i = 1; i < path.size(); ++i) at.push_back(at.back() + glm::length(path[i] - path[i - 1]));
  auto pointAt = [&](float d) {
    // Finds the segment holding distance d, passing over repeated points, whose zero length would
    // be divided by. For (0,0), (30,0), (30,10) in 4 frames, the moves go to (10,0), (20,0),
    // (30,0) and (30,10).
    for (size_t i = 1; i < path.size(); ++i)
      if (d <= at[i] && at[i] > at[i - 1])
        return glm::mix(path[i - 1], path[i], (d - at[i - 1]) / (at[i] - at[i - 1]));
    return path.back();
  };
  press(path.front(), pointer);
  frame();
  for (int i = 1; i <= frameCount; ++i) {
    move(pointAt(at.back() * static_cast<float>(i) / static_cast<float>(frameCount)), pointer);
    frame();
  }
  release(path.back(), pointer);
  frame();
}

void TestDriver::clickUI(const std::string& name, int pointer) {
  Object& o = require(name);
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt) throw std::runtime_error("'" + name + "' has no rectangle to click");
  // Taken once, so the release lands where the press did even if the press frame moves the
  // control.
  glm::vec2 p = rt->screenRect().center();
  press(p, pointer);
  frame();
  release(p, pointer);
  frame();
}

bool TestDriver::pressGuiButton(const std::string& label) {
  auto& gui = engine_->need<GuiModule>();
  gui.pressNext(label);
  frame();
  return gui.lastPressTaken();
}

size_t TestDriver::errors() const { return Log::count(LogType::Error) + Log::count(LogType::Exception); }

}  // namespace eng
