// What a script sees: the dump, screenshots and the expectations.
#include <cmath>

#include "app/scene_query.h"
#include "app/script_fault.h"
#include "app/script_runner.h"
#include "app/window.h"
#include "engine/text_mesh.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace app {

namespace {

// Caps the quote at the end of a failed expect log. Fewer lines are quoted when fewer were logged
// in the range it searched.
constexpr size_t kLinesShownOnAMiss = 3;

std::string point(glm::vec3 p) {
  return "(" + shortNumber(p.x) + ", " + shortNumber(p.y) + ", " + shortNumber(p.z) + ")";
}

// An angle in [0, 360) that is within rounding of a whole turn reads as 0.
float angle(float degrees) { return degrees > 359.9995f ? 0.f : degrees; }

// Counts parents up to the root: a root has depth 0, so objectLine indents it by two spaces and
// its child by four.
int depthOf(const eng::Object& o) {
  int d = 0;
  for (const eng::Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

// An object's line: its place, its turn when it is turned, and whether it
// is drawn when it has something to draw.
std::string objectLine(const eng::Object& o) {
  std::string line = std::string(2 * (depthOf(o) + 1), ' ') + o.name() + " " + point(o.position());
  glm::vec3 turn = o.eulerAngles();
  turn = {angle(turn.x), angle(turn.y), angle(turn.z)};
  // The turn is compared as it would be printed, so one that rounds to 0 on all three axes adds
  // nothing. Without angle(), 359.9997 would print as 360 and look like a rotation.
  if (shortNumber(turn.x) != "0" || shortNumber(turn.y) != "0" || shortNumber(turn.z) != "0")
    line += " rotation " + point(turn);
  if (std::optional<bool> d = drawn(o)) line += *d ? " drawn" : " hidden";
  return line;
}

// A UI object's place is its rectangle's centre in pixels; any other's its
// world position.
glm::vec2 placeOf(const eng::Object& o, bool& pixels) {
  auto* rt = o.GetComponent<eng::RectTransform>();
  pixels = rt != nullptr;
  // pixels tells expectAt which unit the point is in. A world position loses its z here, so depth
  // is not part of the comparison.
  return rt ? rt->screenRect().center() : glm::vec2(o.position());
}

}  // namespace

// Walks the active objects once per section, so the output is grouped by kind and inactive objects
// do not appear. The log section continues from where the previous dump ended.
void ScriptRunner::dump() {
  out_ << "scene " << e_.activeSceneIndex() << " \"" << e_.activeSceneName() << "\"\n";
  out_ << "objects:\n";
  e_.forEachActive([&](eng::Object& o) { out_ << objectLine(o) << "\n"; });
  out_ << "texts:\n";
  e_.forEachActive([&](eng::Object& o) {
    for (auto* t : o.GetComponents<eng::Text>()) out_ << "  " << o.name() << " \"" << t->text << "\"\n";
    for (auto* t : o.GetComponents<eng::TextMesh>()) out_ << "  " << o.name() << " \"" << t->text() << "\"\n";
  });
  out_ << "toggles:\n";
  e_.forEachActive([&](eng::Object& o) {
    for (auto* t : o.GetComponents<eng::Toggle>())
      out_ << "  " << o.name() << (t->isOn() ? " on\n" : " off\n");
  });
  out_ << "sliders:\n";
  e_.forEachActive([&](eng::Object& o) {
    for (auto* s : o.GetComponents<eng::Slider>())
      out_ << "  " << o.name() << " " << shortNumber(s->value()) << "\n";
  });
  out_ << "log:\n";
  uint64_t end = transcript_.end();
  // Taking the larger number keeps two dumps from printing the same line and never asks for a line
  // before begin().
  for (uint64_t n = std::max(dumped_, transcript_.begin()); n < end; ++n)
    out_ << "  " << transcript_.line(n) << "\n";
  // This mark is separate from logFrom_, so a dump does not change where the next expect log
  // starts looking.
  dumped_ = end;
  out_.flush();
}

void ScriptRunner::shot(const std::string& file) {
  std::string why;
  const WindowCalls* drawing = windowCalls(why);
  if (!drawing) throw ScriptFault{"shot: " + why};
  // Either step may fail and leaves its reason in why. The test below stops at a missing picture,
  // so savePng is not reached without one.
  std::optional<eng::Texture> picture = drawing->capture(e_, &why);
  if (!picture || !drawing->savePng(file, *picture, &why)) throw ScriptFault{"shot: " + why};
}

// The object must be active, since require faults otherwise. A TextMesh on the object itself wins
// over a Text found on it or below it.
void ScriptRunner::expectText(const std::string& object, const std::string& text) {
  eng::Object& o = require(object);
  std::string seen;
  // A button's text is its label's, on an object below it.
  if (auto* m = o.GetComponent<eng::TextMesh>())
    seen = m->text();
  else if (auto* t = o.GetComponentInChildren<eng::Text>())
    seen = t->text;
  else
    throw ScriptFault{"expect text: '" + object + "' shows no text"};
  // The whole text must match, unlike expect log, which looks for a part: "29" does not match
  // "29/30".
  if (seen != text)
    throw ScriptFault{"expect text " + object + ": expected \"" + text + "\", the game shows \"" + seen +
                      "\""};
}

// Searches forward from logFrom_, which only a successful expect log moves. Successive expect logs
// must therefore match in the order the lines were logged, while expect no log looks at the lines
// after the last match and leaves the mark alone.
void ScriptRunner::expectLog(const Command& c) {
  const bool wanted = c.op == Op::ExpectLog;
  const std::string cmd = wanted ? "expect log" : "expect no log";
  // lastLogCheck_ is a line number of the script, not of the log. Zero means that no expect log
  // has matched yet.
  const std::string since = lastLogCheck_
                                ? "after the line that line " + std::to_string(lastLogCheck_) + " found"
                                : "since the start";
  uint64_t from = std::max(logFrom_, transcript_.begin()), end = transcript_.end();
  for (uint64_t n = from; n < end; ++n) {
    if (transcript_.line(n).find(c.text) == std::string::npos) continue;
    if (!wanted)
      throw ScriptFault{cmd + ": \"" + c.text + "\" is in the log " + since + ": " + transcript_.line(n)};
    // Steps past the match, so one logged line cannot satisfy two expectations: a match at 12
    // makes the next search start at 13.
    logFrom_ = n + 1;
    lastLogCheck_ = c.line;
    return;
  }
  // Running out of lines is the passing result for expect no log.
  if (!wanted) return;
  std::string what = cmd + ": no line contains \"" + c.text + "\" " + since;
  if (from == end) throw ScriptFault{what + " (nothing was logged since)"};
  what += "; the last lines:";
  // The min keeps the quote inside the searched range: from 10 to 20 it starts at 17, from 10 to
  // 12 it starts at 10.
  for (uint64_t n = end - std::min<uint64_t>(end - from, kLinesShownOnAMiss); n < end; ++n)
    what += "\n    " + transcript_.line(n);
  throw ScriptFault{what};
}

// Uses lookUp rather than existing because a missing object is not a fault in itself: it passes
// expect inactive and fails only expect active.
void ScriptRunner::expectActive(const Command& c) {
  eng::Object* o = lookUp(e_, c.name);
  bool active = o && o->activeInHierarchy();
  if (c.op == Op::ExpectActive && !active)
    throw ScriptFault{"expect active " + c.name + ": " +
                      (o ? "'" + c.name + "' is there but not active" : nothingNamed(e_, c.name))};
  if (c.op == Op::ExpectInactive && active)
    throw ScriptFault{"expect inactive " + c.name + ": '" + c.name + "' is active"};
}

// The object may be inactive, as existing does not ask for more than its presence.
void ScriptRunner::expectAt(const Command& c) {
  eng::Object& o = existing(c.name);
  bool pixels = false;
  glm::vec2 at = placeOf(o, pixels);
  // Each axis is checked on its own and the limit is included. With (0, -0.4) and a tolerance of
  // 0.05, (0.04, -0.37) passes and (0.06, -0.4) fails.
  if (std::abs(at.x - c.offset.x) <= c.tolerance && std::abs(at.y - c.offset.y) <= c.tolerance) return;
  throw ScriptFault{"expect at " + c.name + ": expected (" + shortNumber(c.offset.x) + ", " +
                    shortNumber(c.offset.y) + ") give or take " + shortNumber(c.tolerance) + ", it is at (" +
                    shortNumber(at.x) + ", " + shortNumber(at.y) + ")" + (pixels ? " pixels" : "")};
}

// Reads the toggle on the named object itself, not on its children, and accepts an inactive
// object.
void ScriptRunner::expectToggle(const Command& c) {
  const bool on = c.op == Op::ExpectOn;
  const std::string cmd = on ? "expect on " : "expect off ";
  auto* toggle = existing(c.name).GetComponent<eng::Toggle>();
  if (!toggle) throw ScriptFault{cmd + c.name + ": '" + c.name + "' is not a toggle"};
  if (toggle->isOn() != on) throw ScriptFault{cmd + c.name + ": the toggle is " + (on ? "off" : "on")};
}

void ScriptRunner::expectDrawn(const Command& c) {
  const bool shown = c.op == Op::ExpectShown;
  const std::string cmd = shown ? "expect shown " : "expect hidden ";
  std::optional<bool> d = drawn(existing(c.name));
  // Having nothing to draw is a fault for both commands, so expect hidden cannot pass on an object
  // that could never be seen.
  if (!d) throw ScriptFault{cmd + c.name + ": '" + c.name + "' has no renderer or UI graphic to draw"};
  if (*d != shown)
    throw ScriptFault{cmd + c.name + ": '" + c.name + (shown ? "' is not drawn" : "' is drawn")};
}

}  // namespace app
