/*
 * Collects pointer, key and text events in a queue and turns them into one steady state per frame.
 * frameBegin() clears what lasted one frame, applies the queue and works out the movement;
 * pointerPhase() then passes that state to the UI and the touch router. An event that would hide
 * an earlier change of the same pointer or key waits for a later frame, so quick taps are not
 * lost. The Input functions read the state and give neutral values when there is no engine or
 * input module.
 */
#include "engine/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_set>

#include "engine/touch_router.h"
#include "engine/ui_events.h"

namespace eng {

namespace {

// Key names are matched in lower case (ASCII letters only, as the C locale
// the game runs in lowers them).
std::string keyName(std::string_view name) {
  std::string k(name);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Callers must expect null, both before the engine exists and when it has no input module.
InputModule* input() { return Engine::exists() ? E().module<InputModule>() : nullptr; }

// Held or released this frame: what touches() lists.
bool isTouch(const Pointer& p) { return p.held() || p.ended(); }

bool isFire1(std::string_view button) { return button == "Fire1"; }

}  // namespace

void requestOrientation(Orientation o) { E().screen().orientation = static_cast<int>(o); }
Orientation requestedOrientation() { return static_cast<Orientation>(E().screen().orientation); }

// ---- fed from outside ----

void InputModule::queue(Event e) {
  // A NaN or infinite position would spread into deltas and hit tests, so the whole event is
  // dropped.
  if (e.hasPos && !finite(e.pos)) {
    Log::warning("Pointer " + std::to_string(e.id) + ": a position that is not a number was dropped");
    return;
  }
  queue_.push_back(std::move(e));
}

void InputModule::pointerDown(int id, glm::vec2 pos) { queue({Kind::Down, id, true, pos, {}}); }
void InputModule::pointerMove(int id, glm::vec2 pos) { queue({Kind::Move, id, true, pos, {}}); }
void InputModule::pointerUp(int id, glm::vec2 pos) { queue({Kind::Up, id, true, pos, {}}); }
// Without a position the pointer is released where it last was.
void InputModule::pointerUp(int id) { queue({Kind::Up, id, false, {}, {}}); }
void InputModule::pointerCancel(int id) { queue({Kind::Cancel, id, false, {}, {}}); }
void InputModule::keyDown(std::string_view name) { queue({Kind::KeyDown, 0, false, {}, keyName(name)}); }
void InputModule::keyUp(std::string_view name) { queue({Kind::KeyUp, 0, false, {}, keyName(name)}); }

void InputModule::typeText(std::string_view utf8) {
  if (!utf8.empty()) queue({Kind::Text, 0, false, {}, std::string(utf8)});
}

void InputModule::setAxis(std::string_view name, float value) {
  // The last value set before the next frame wins. 3 becomes 1, and NaN or infinity becomes 0.
  pendingAxes_[std::string(name)] = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
}

void InputModule::setAcceleration(glm::vec3 g) {
  // One bad component drops the whole reading, and the previous one stays.
  if (std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.z)) pendingAccel_ = g;
}

// ---- applying the queue ----

InputModule::Record* InputModule::find(int id) {
  // The pointer goes into records_; adding or erasing a record can make it invalid.
  for (auto& r : records_)
    if (r.p.id == id) return &r;
  return nullptr;
}

const InputModule::Record* InputModule::find(int id) const {
  return const_cast<InputModule*>(this)->find(id);
}

bool InputModule::primaryFree() const {
  const Record* r = find(primaryId_);
  // A primary that went up this frame still has changed set, so the role comes free only in the
  // next frame.
  return !r || (!r->p.held() && !r->changed);
}

void InputModule::frameBegin() {
  // An ended pointer stays for the rest of its frame so that queries can see it, and goes here at
  // the start of the next.
  records_.erase(
      std::remove_if(records_.begin(), records_.end(), [](const Record& r) { return r.p.ended(); }),
      records_.end());
  // Must come before the queue is applied: changed then marks only this frame's events, and
  // previous keeps the position the last frame ended with.
  for (auto& r : records_) {
    r.changed = false;
    r.previous = r.p.position;
    if (r.p.phase == PointerPhase::Began || r.p.phase == PointerPhase::Moved)
      r.p.phase = PointerPhase::Stationary;
  }
  // The down and up marks last one frame; held stays until the opposite event.
  for (auto& [k, s] : keys_) s.down = s.up = s.changed = false;
  // Only axes set since the last frame change; the others keep their value.
  for (auto& [k, v] : pendingAxes_) axes_[k] = v;
  pendingAxes_.clear();
  accel_ = pendingAccel_;
  typed_.clear();
  if (!queue_.empty()) applyQueue();

  for (auto& r : records_) {
    // Measured after the whole queue, so several moves add up: x from 10 to 14 to 20 gives a delta
    // of 10. A new press has no movement.
    r.p.delta = r.p.phase == PointerPhase::Began ? glm::vec2(0.f) : r.p.position - r.previous;
    if (r.p.phase == PointerPhase::Stationary && r.p.delta != glm::vec2(0.f)) r.p.phase = PointerPhase::Moved;
  }
  // Kept outside the records, so the last position outlives the primary's own record.
  if (const Record* r = find(primaryId_)) lastPrimaryPos_ = r->p.position;
}

// The events that can be applied this frame; the rest wait, each pointer's
// and key's in their order.
void InputModule::applyQueue() {
  std::deque<Event> waiting;
  std::unordered_set<int> waitingPointers;
  std::unordered_set<std::string> waitingKeys;
  for (auto& e : queue_) {
    if (e.kind == Kind::Text) {
      // Text does not wait: all pieces queued for the frame are joined in order.
      typed_ += e.key;
      continue;
    }
    bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
    bool held = key ? waitingKeys.count(e.key) != 0 : waitingPointers.count(e.id) != 0;
    // Once one event waits, later ones of the same pointer or key wait too, without being tried. A
    // down, up and down in one frame are thus spread over three frames, while other pointers go
    // on.
    if (held || !apply(e)) {
      if (key)
        waitingKeys.insert(e.key);
      else
        waitingPointers.insert(e.id);
      waiting.push_back(std::move(e));
    }
  }
  queue_.swap(waiting);
}

bool InputModule::apply(const Event& e) {
  return e.kind == Kind::KeyDown || e.kind == Kind::KeyUp ? applyKey(e) : applyPointer(e);
}

bool InputModule::applyPointer(const Event& e) {
  // True means the event is done with, even if it had no effect; false keeps it in the queue for a
  // later frame.
  Record* r = find(e.id);
  switch (e.kind) {
    case Kind::Down: {
      if (r && r->p.held()) {  // a repeated down is a move
        r->p.position = e.pos;
        return true;
      }
      if (r && r->changed) return false;  // it went up this frame
      bool primary = primaryFree();
      // A new primary goes down at the earliest in the frame after the old one went up.
      if (!primary && !find(primaryId_)->p.held()) return false;
      // An unheld record of the same id gives way to a fresh one. From here on r no longer points
      // to it.
      if (r) records_.erase(records_.begin() + (r - records_.data()));
      Record n;
      n.p.id = e.id;
      n.p.position = n.p.pressPosition = n.previous = e.pos;
      n.p.phase = PointerPhase::Began;
      // Makes an up in the same frame wait, so the press is seen for one frame.
      n.changed = true;
      records_.push_back(n);
      if (primary) primaryId_ = e.id;
      return true;
    }
    case Kind::Move:
      // A move after the release waits, so it does not shift the place where the pointer went up.
      if (r && r->changed && r->p.ended()) return false;
      // A move of an unknown id starts a record without a press, as for a mouse that only hovers.
      if (!r) {
        Record n;
        n.p.id = e.id;
        n.p.position = n.previous = e.pos;
        records_.push_back(n);
        // push_back may have moved the records, so r is taken anew.
        r = &records_.back();
      }
      r->p.position = e.pos;
      // A pointer that is not held takes the primary role only when it is free, so hovering does
      // not take it from a held finger.
      if (!r->p.held() && e.id != primaryId_ && primaryFree()) primaryId_ = e.id;
      return true;
    case Kind::Up:
    case Kind::Cancel:
      if (!r || !r->p.held()) return true;  // nothing to release
      if (r->changed) return false;         // it went down this frame
      if (e.hasPos) r->p.position = e.pos;
      r->p.phase = e.kind == Kind::Up ? PointerPhase::Ended : PointerPhase::Cancelled;
      r->changed = true;
      return true;
    default:
      return true;
  }
}

bool InputModule::applyKey(const Event& e) {
  KeyState& k = keys_[e.key];
  bool down = e.kind == Kind::KeyDown;
  // Tested before changed, so a repeated key down is used up at once and does not pile up in the
  // queue.
  if (k.held == down) return true;  // already in that state
  // A key pressed and released within one frame shows down in this frame and up in the next.
  if (k.changed) return false;
  k.held = down;
  (down ? k.down : k.up) = true;
  k.changed = true;
  return true;
}

void InputModule::pointerPhase() {
  // Both work on the state frameBegin() has settled, the UI before the router.
  if (auto* ui = E().module<UiModule>()) ui->dispatch(*this);
  router_.run(*this);
}

// ---- this frame ----

std::vector<const Pointer*> InputModule::touches() const {
  // The pointers lead into records_, so they must not be kept past the next frameBegin().
  std::vector<const Pointer*> out;
  for (auto& r : records_)
    if (isTouch(r.p)) out.push_back(&r.p);
  return out;
}

std::vector<const Pointer*> InputModule::pointers() const {
  std::vector<const Pointer*> out;
  for (auto& r : records_) out.push_back(&r.p);
  return out;
}

const Pointer* InputModule::primary() const {
  const Record* r = find(primaryId_);
  return r ? &r->p : nullptr;
}

bool InputModule::primaryHeld() const {
  const Pointer* p = primary();
  return p && p->held();
}
bool InputModule::primaryDown() const {
  const Pointer* p = primary();
  return p && p->began();
}
bool InputModule::primaryUp() const {
  const Pointer* p = primary();
  return p && p->ended();
}

bool InputModule::keyHeld(std::string_view name) const {
  // Spares making the lower-case copy of the name while no key event has been applied yet.
  if (keys_.empty()) return false;
  auto it = keys_.find(keyName(name));
  return it != keys_.end() && it->second.held;
}
bool InputModule::keyWentDown(std::string_view name) const {
  if (keys_.empty()) return false;
  auto it = keys_.find(keyName(name));
  return it != keys_.end() && it->second.down;
}
bool InputModule::keyWentUp(std::string_view name) const {
  if (keys_.empty()) return false;
  auto it = keys_.find(keyName(name));
  return it != keys_.end() && it->second.up;
}

float InputModule::axis(std::string_view name) const {
  // Unlike key names, axis names are matched exactly: "Horizontal" and "horizontal" are two axes.
  // One that was not set reads as 0.
  auto it = axes_.find(std::string(name));
  return it == axes_.end() ? 0.f : it->second;
}

// ---- the game's queries ----

bool Input::buttonHeld(std::string_view b) { return isFire1(b) && pointerHeld(); }
bool Input::buttonDown(std::string_view b) { return isFire1(b) && pointerDown(); }
bool Input::buttonUp(std::string_view b) { return isFire1(b) && pointerUp(); }
bool Input::pointerHeld() {
  auto* in = input();
  return in && in->primaryHeld();
}
bool Input::pointerDown() {
  auto* in = input();
  return in && in->primaryDown();
}
bool Input::pointerUp() {
  auto* in = input();
  return in && in->primaryUp();
}
glm::vec2 Input::pointerPosition() {
  auto* in = input();
  return in ? in->primaryPosition() : glm::vec2(0.f);
}
int Input::touchCount() {
  auto* in = input();
  int n = 0;
  // Counts in place, without building the list touches() returns. Hovering pointers are left out.
  for (size_t k = 0; in && k < in->pointerCount(); ++k) n += isTouch(in->pointerAt(k));
  return n;
}
Pointer Input::touch(int i) {
  auto* in = input();
  // i counts down only at real touches: touch(1) passes the first, bringing i to 0, and returns
  // the second. An index that is negative or too large gives a default Pointer.
  for (size_t k = 0; in && k < in->pointerCount(); ++k)
    if (isTouch(in->pointerAt(k)) && i-- == 0) return in->pointerAt(k);
  return {};
}
bool Input::keyHeld(std::string_view k) {
  auto* in = input();
  return in && in->keyHeld(k);
}
bool Input::keyDown(std::string_view k) {
  auto* in = input();
  return in && in->keyWentDown(k);
}
bool Input::keyUp(std::string_view k) {
  auto* in = input();
  return in && in->keyWentUp(k);
}
float Input::axis(std::string_view n) {
  auto* in = input();
  return in ? in->axis(n) : 0.f;
}
glm::vec3 Input::acceleration() {
  auto* in = input();
  return in ? in->acceleration() : glm::vec3(0.f);
}

}  // namespace eng
