/*
 * Plays a parsed script against the engine: run hands each command to execute, which turns it into
 * input, host, screen or clock changes, or into a dump or check. The engine advances only through
 * frames, so commands that touch the screen step it themselves to let the game react. fingers_
 * remembers where each finger put down by press is, and move and release depend on it; tap and
 * drag complete their gesture within one command and need finger 0 to be free. Any helper may
 * throw a ScriptFault, which run turns into the message that ends the script.
 */
#include "app/script_runner.h"

#include <cmath>

#include "app/scene_query.h"
#include "app/script_fault.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/ui_events.h"
#include "engine/ui_rect.h"
#include "engine/web.h"

namespace app {

namespace {

// Throws instead of returning null, so pointOf can use the camera directly.
eng::Camera& mainCamera(const std::string& forWhat) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) throw ScriptFault{"no main camera to find '" + forWhat + "' on the screen"};
  return *cam;
}

// Where a touch on an object's collider aims in the world: the centre of its
// box, or of its 2D shape in the object's plane; nothing without a collider.
std::optional<glm::vec3> colliderCentre(const eng::Object& o) {
  // A box is preferred when the object has both kinds. The 2D bounds carry no depth of their own,
  // so z comes from the object.
  if (auto* box = o.GetComponent<eng::BoxCollider>()) return box->worldCenter();
  if (auto* shape = o.GetComponent<eng::Collider2D>())
    return glm::vec3(shape->bounds().center, o.position().z);
  return std::nullopt;
}

// "a finger" for the first, "finger K" for the others.
std::string fingerName(int k) { return k == 0 ? "a finger" : "finger " + std::to_string(k); }

}  // namespace

// A fixed start keeps the game's date independent of the day the script is run.
eng::DateTime clockStart() { return *eng::DateTime::make(2025, 1, 1, 12, 0, 0); }

// Makes the calendar read clockStart plus the engine's whole elapsed seconds plus a shift. The
// returned pointer shares that shift with the source, so changing it later moves the game's date.
// After 90.7 seconds and a shift of 24 hours the calendar reads 2 January, 12:01:30.
std::shared_ptr<std::chrono::seconds> useRunClock(eng::Engine& e) {
  auto shift = std::make_shared<std::chrono::seconds>(0);
  eng::Engine* engine = &e;
  // The source shares ownership of the shift but holds the engine by plain pointer, so the engine
  // must outlive any use of it.
  e.need<eng::Calendar>().setSource([engine, shift] {
    auto lived = std::chrono::seconds(static_cast<int64_t>(std::floor(engine->clock().realtime)));
    return clockStart() + lived + *shift;
  });
  return shift;
}

// Construction already replaces the calendar's source, before any command runs.
ScriptRunner::ScriptRunner(eng::Engine& e, std::ostream& out)
    : e_(e), out_(out), transcript_(e), clockShift_(useRunClock(e)) {}

// Stops at the first fault and writes fault only when returning false. Exceptions of other types
// pass through.
bool ScriptRunner::run(const Script& script, std::string& fault) {
  for (const Command& c : script.commands) {
    try {
      execute(c);
    } catch (const ScriptFault& f) {
      fault = "line " + std::to_string(c.line) + ": " + f.what;
      return false;
    }
  }
  return true;
}

// Each step has the same length, so the count alone decides how much game time passes. Zero steps
// nothing.
void ScriptRunner::frames(int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    // Frames run faster than real time: a download is waited for (until it
    // is done or timed out), so each run of a script sees it at one frame.
    if (auto* web = e_.module<eng::Web>()) web->waitUntilIdle();
    e_.step(kFrameTime);
  }
}

void ScriptRunner::execute(const Command& c) {
  eng::InputModule& in = e_.need<eng::InputModule>();
  switch (c.op) {
    case Op::Wait:
      // Rounds up so a wait is not cut short. The small subtraction absorbs division error:
      // 90.0000000001 gives 90 frames, where ceil alone would give 91.
      frames(static_cast<int64_t>(std::ceil(c.seconds / kFrameTime - 1e-9)));
      break;
    case Op::Frames:
      frames(c.frames);
      break;
    case Op::Tap: {
      if (fingers_.count(0)) throw ScriptFault{"a finger is already down; release it first"};
      glm::vec2 p = pointOf(c.target);
      in.pointerDown(0, p);
      // The frame between down and up lets the game see the finger held; the one after the up lets
      // it handle the release.
      frames(1);
      in.pointerUp(0, p);
      frames(1);
      break;
    }
    case Op::Press:
      press(c);
      break;
    case Op::Hold:
    case Op::Rest:
      // Any held finger is enough. The two commands differ only in the word their fault starts
      // with.
      if (fingers_.empty())
        throw ScriptFault{std::string(c.op == Op::Hold ? "hold" : "rest") +
                          ": no finger is down; press first"};
      frames(c.frames);
      break;
    case Op::Move:
      move(c);
      break;
    case Op::Release:
      release(c);
      break;
    case Op::Drag:
      drag(c);
      break;
    case Op::Key:
      in.keyDown(c.name);
      frames(1);
      in.keyUp(c.name);
      frames(1);
      break;
    case Op::Type:
      typeText(c.text);
      break;
    case Op::Accel:
      // The value is not reset once the frames have passed.
      in.setAcceleration(c.acceleration);
      frames(c.frames);
      break;
    // Shifts add up, so +24 twice is 48 hours. No frame is stepped here.
    case Op::Clock:
      *clockShift_ += std::chrono::seconds(std::llround(c.hours * 3600));
      break;
    case Op::Phone:
      phone("phone").setAnswering(c.on);
      break;
    case Op::Answer:
      if (const bool* yes = std::get_if<bool>(&c.value))
        phone("answer").setBool(c.name, *yes);
      else
        phone("answer").setInt(c.name, std::get<int>(c.value));
      break;
    case Op::Host:
      // Checked before posting, so a misspelt or inactive object stops the script at this line.
      if (!eng::Find(c.name)) throw ScriptFault{"no active object named '" + c.name + "'"};
      e_.host().post({c.name, c.operation, c.text});
      frames(1);
      break;
    case Op::Screen:
      e_.screen().width = c.size.x;
      e_.screen().height = c.size.y;
      // No frame follows, so the layout is redone here; otherwise the next pointOf could read
      // rectangles made for the old size.
      if (auto* ui = e_.module<eng::UiModule>()) ui->layoutAll();
      break;
    case Op::Dump:
      dump();
      break;
    case Op::Shot:
      shot(c.name);
      break;
    case Op::ExpectText:
      expectText(c.name, c.text);
      break;
    case Op::ExpectLog:
    case Op::ExpectNoLog:
      expectLog(c);
      break;
    case Op::ExpectActive:
    case Op::ExpectInactive:
      expectActive(c);
      break;
    case Op::ExpectAt:
      expectAt(c);
      break;
    case Op::ExpectOn:
    case Op::ExpectOff:
      expectToggle(c);
      break;
    case Op::ExpectShown:
    case Op::ExpectHidden:
      expectDrawn(c);
      break;
  }
}

// ---- fingers ----

void ScriptRunner::press(const Command& c) {
  if (fingers_.count(c.finger))
    throw ScriptFault{fingerName(c.finger) + " is already down; release it first"};
  // Resolved before the finger goes down: a target that cannot be touched faults with no finger
  // left pressed.
  glm::vec2 p = pointOf(c.target);
  e_.need<eng::InputModule>().pointerDown(c.finger, p);
  fingers_[c.finger] = p;
  frames(1);
}

void ScriptRunner::move(const Command& c) {
  auto held = fingers_.find(c.finger);
  if (held == fingers_.end())
    throw ScriptFault{c.finger == 0 ? "move: no finger is down; press first"
                                    : "finger " + std::to_string(c.finger) + " move: it is not down"};
  // The target is resolved once, so the finger does not follow an object that moves during the
  // command.
  glm::vec2 from = held->second, to = pointOf(c.target);
  for (int64_t i = 1; i <= c.frames; ++i) {
    // From (0, 0) to (100, 50) in 5 frames, the first step is (20, 10) and the last is the target.
    // Storing each step makes the next move start where this one ended.
    held->second = from + (to - from) * (static_cast<float>(i) / static_cast<float>(c.frames));
    e_.need<eng::InputModule>().pointerMove(c.finger, held->second);
    frames(1);
  }
}

void ScriptRunner::release(const Command& c) {
  if (!fingers_.count(c.finger))
    throw ScriptFault{c.finger == 0 ? "release: no finger is down"
                                    : "finger " + std::to_string(c.finger) + " release: it is not down"};
  e_.need<eng::InputModule>().pointerUp(c.finger);
  // Forgetting the finger is what allows it to be pressed again.
  fingers_.erase(c.finger);
  frames(1);
}

void ScriptRunner::drag(const Command& c) {
  if (fingers_.count(0)) throw ScriptFault{"a finger is already down; release it first"};
  eng::InputModule& in = e_.need<eng::InputModule>();
  // The path is built before pointerDown, so a bad target faults with the finger still up.
  auto path = dragPath(c.target, c.offset);
  glm::vec2 at = path(0.f);
  in.pointerDown(0, at);
  frames(1);
  for (int64_t i = 1; i <= c.frames; ++i) {
    // Asked anew each frame because a collider's path depends on where the camera is by then.
    at = path(static_cast<float>(i) / static_cast<float>(c.frames));
    in.pointerMove(0, at);
    frames(1);
  }
  in.pointerUp(0, at);
  frames(1);
}

void ScriptRunner::typeText(const std::string& text) {
  auto* ui = e_.module<eng::UiModule>();
  if (!ui || !ui->editing()) throw ScriptFault{"type: no text field is being edited; tap one first"};
  e_.need<eng::InputModule>().typeText(text);
  frames(1);
}

eng::DesktopHost& ScriptRunner::phone(const char* command) {
  // The phone, answer settings exist only on the desktop host; command names the script word in
  // the fault.
  auto* desktop = dynamic_cast<eng::DesktopHost*>(&e_.host());
  if (!desktop) throw ScriptFault{std::string(command) + ": this run has no desktop phone to set"};
  return *desktop;
}

eng::Object& ScriptRunner::existing(const std::string& name) const {
  eng::Object* o = lookUp(e_, name);
  if (!o) throw ScriptFault{nothingNamed(e_, name)};
  return *o;
}

// Stricter than existing: used where the object must be touchable or show text, not merely be
// present.
eng::Object& ScriptRunner::require(const std::string& name) const {
  eng::Object& o = existing(name);
  if (!o.activeInHierarchy()) throw ScriptFault{"'" + name + "' is there but not active"};
  return o;
}

// Turns a target into a pixel that is on the screen, or throws. A UI rectangle is tried before a
// collider, and only the collider needs a camera.
glm::vec2 ScriptRunner::pointOf(const Target& t) const {
  glm::vec2 p;
  std::string what;
  if (t.point) {
    p = *t.point;
    what = "the point (" + shortNumber(p.x) + ", " + shortNumber(p.y) + ")";
  } else {
    eng::Object& o = require(t.name);
    what = "'" + t.name + "'";
    if (auto* rt = o.GetComponent<eng::RectTransform>()) {
      p = rt->screenRect().center();
    } else if (std::optional<glm::vec3> centre = colliderCentre(o)) {
      glm::vec3 s = mainCamera(t.name).worldToScreenPoint(*centre);
      // A point behind the camera can still project to a plausible x and y, so depth is tested
      // before they are used.
      if (s.z <= 0) throw ScriptFault{what + " is behind the camera"};
      p = glm::vec2(s);
    } else {
      throw ScriptFault{what + " is neither a UI control nor a collider"};
    }
    what += " at (" + shortNumber(p.x) + ", " + shortNumber(p.y) + ")";
  }
  const eng::Screen& s = e_.screen();
  // The edges count as on the screen. Written as a negation so that a NaN coordinate faults too.
  if (!(p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(s.width) && p.y <= static_cast<float>(s.height)))
    throw ScriptFault{what + " is off the " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                      " screen"};
  return p;
}

// Returns the finger's place for a fraction from 0 to 1 of the drag. The offset is in world units
// for a collider without a RectTransform, otherwise in pixels. Only the start is checked against
// the screen.
std::function<glm::vec2(float)> ScriptRunner::dragPath(const Target& t, glm::vec2 offset) const {
  glm::vec2 start = pointOf(t);
  eng::Object* o = t.point ? nullptr : &require(t.name);
  if (o && !o->GetComponent<eng::RectTransform>())
    if (std::optional<glm::vec3> centre = colliderCentre(*o)) {
      // A collider is moved in world units, seen through the camera of each frame.
      glm::vec3 from = *centre;
      // Everything is captured by value because the function outlives this call. from stays at the
      // collider's first centre, so the path does not chase an object that the drag itself moves.
      return [from, offset, start](float along) {
        eng::Camera* cam = eng::Camera::main();
        return cam ? glm::vec2(cam->worldToScreenPoint(from + glm::vec3(offset * along, 0.f))) : start;
      };
    }
  // From (900, 500) with an offset of (-60, 0), halfway is (870, 500).
  return [start, offset](float along) { return start + offset * along; };
}

}  // namespace app
