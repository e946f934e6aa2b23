// Input: one pointer stream (touches or the mouse), keys by name, text
// typed, the on-screen stick's axes and the accelerometer.
//
// Everything is queued from outside (the desktop, a script, tests) and
// applied at the start of the next frame, so what a frame reads is stable
// for the whole frame, physics steps included. A pointer or key makes at most
// one press or release a frame: later events of the same pointer or key wait
// for the next frame, so a tap queued between two frames is seen going down
// in one frame and up in the next. Typed text never waits: all of it queued
// before a frame is that frame's text.
//
// The primary pointer ("Fire1") is the one that went down while no primary
// was held; a second finger never takes it over. With nothing held, the last
// pointer that moved (the hovering mouse) is the primary.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/touch_router.h"

namespace eng {

enum class PointerPhase : uint8_t { Hover, Began, Moved, Stationary, Ended, Cancelled };

struct Pointer {
  int id = 0;
  glm::vec2 position{0.f};       // screen pixels, origin bottom-left
  glm::vec2 pressPosition{0.f};  // where it went down
  glm::vec2 delta{0.f};          // movement since the previous frame
  PointerPhase phase = PointerPhase::Hover;
  bool held() const {
    return phase == PointerPhase::Began || phase == PointerPhase::Moved || phase == PointerPhase::Stationary;
  }
  bool began() const { return phase == PointerPhase::Began; }
  bool ended() const { return phase == PointerPhase::Ended || phase == PointerPhase::Cancelled; }
};

// Key names as the game tests them; any other name works too. Names compare
// without regard to case.
namespace Key {
inline constexpr std::string_view Back = "Back";  // Escape on the desktop
inline constexpr std::string_view Space = "Space";
inline constexpr std::string_view R = "R";
}  // namespace Key

// An orientation request; headless it is only recorded in Screen::orientation.
enum class Orientation : int { Unset = 0, Portrait = 1, LandscapeLeft = 2 };
void requestOrientation(Orientation o);
Orientation requestedOrientation();

class InputModule : public Module {
 public:
  // ---- fed from outside, applied at the next frame's start ----
  void pointerDown(int id, glm::vec2 pos);
  void pointerMove(int id, glm::vec2 pos);
  void pointerUp(int id, glm::vec2 pos);
  void pointerUp(int id);  // where it last was
  void pointerCancel(int id);
  void keyDown(std::string_view name);
  void keyUp(std::string_view name);
  void typeText(std::string_view utf8);              // what the keyboard typed (not its keys)
  void setAxis(std::string_view name, float value);  // clamped to -1..1
  void setAcceleration(glm::vec3 g);

  // ---- this frame ----
  // Pointers held or released this frame, in the order they went down.
  std::vector<const Pointer*> touches() const;
  // Every pointer with a position this frame, hovering ones included.
  std::vector<const Pointer*> pointers() const;
  // The same one at a time, with no list made.
  size_t pointerCount() const { return records_.size(); }
  const Pointer& pointerAt(size_t i) const { return records_[i].p; }
  const Pointer* primary() const;  // the primary pointer's record this frame, if any
  bool primaryHeld() const;
  bool primaryDown() const;
  bool primaryUp() const;
  glm::vec2 primaryPosition() const { return lastPrimaryPos_; }
  bool keyHeld(std::string_view name) const;
  bool keyWentDown(std::string_view name) const;
  bool keyWentUp(std::string_view name) const;
  float axis(std::string_view name) const;
  glm::vec3 acceleration() const { return accel_; }
  const std::string& typedText() const { return typed_; }  // typed for this frame

  const TouchRouter& router() const { return router_; }

  void frameBegin() override;
  void pointerPhase() override;  // UI events for every pointer, then the collider touch steps

 private:
  enum class Kind : uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp, Text };
  struct Event {
    Kind kind;
    int id = 0;
    bool hasPos = true;
    glm::vec2 pos{0.f};
    std::string key;  // a key's name, or the text typed
  };
  struct KeyState {
    bool held = false, down = false, up = false, changed = false;
  };
  void queue(Event e);
  struct Record {
    Pointer p;
    glm::vec2 previous{0.f};
    bool changed = false;  // went down or up this frame
  };
  void applyQueue();
  bool apply(const Event& e);  // false: it waits for the next frame
  bool applyPointer(const Event& e);
  bool applyKey(const Event& e);
  Record* find(int id);
  const Record* find(int id) const;
  bool primaryFree() const;  // a pointer may become the primary now

  std::deque<Event> queue_;
  std::vector<Record> records_;  // in the order they went down, hovering ones where they appeared
  std::unordered_map<std::string, KeyState> keys_;
  std::unordered_map<std::string, float> axes_, pendingAxes_;
  glm::vec3 accel_{0.f}, pendingAccel_{0.f};
  std::string typed_;
  int primaryId_ = -1;
  TouchRouter router_;
  glm::vec2 lastPrimaryPos_{0.f};
};

// The queries the game's components make.
struct Input {
  static bool buttonHeld(std::string_view button);  // "Fire1": the primary pointer
  static bool buttonDown(std::string_view button);
  static bool buttonUp(std::string_view button);
  static bool pointerHeld();
  static bool pointerDown();  // the primary pointer went down this frame
  static bool pointerUp();    // ... went up (or was cancelled) this frame
  // The primary pointer's position; the last one stays readable after release.
  static glm::vec2 pointerPosition();
  static int touchCount();
  static Pointer touch(int i);  // in the order the touches went down
  static bool keyHeld(std::string_view key);
  static bool keyDown(std::string_view key);
  static bool keyUp(std::string_view key);
  static float axis(std::string_view name);
  static glm::vec3 acceleration();  // in g; zero until set
};

}  // namespace eng
