#include "app/script_runner.h"

#include <cmath>
#include <cstdio>

#include "draw/screenshot.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/text_mesh.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/web.h"

namespace app {

namespace {

struct Fault {
  std::string what;
};

eng::Object& require(const std::string& name) {
  eng::Object* o = eng::Find(name);
  if (!o) throw Fault{"no active object named '" + name + "'"};
  return *o;
}

eng::Camera& mainCamera(const std::string& forWhat) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) throw Fault{"no main camera to find '" + forWhat + "' on the screen"};
  return *cam;
}

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string point(glm::vec3 p) { return "(" + number(p.x) + ", " + number(p.y) + ", " + number(p.z) + ")"; }

// Where a touch on an object's collider aims in the world: the centre of its
// box, or of its 2D shape in the object's plane; nothing without a collider.
std::optional<glm::vec3> colliderCentre(const eng::Object& o) {
  if (auto* box = o.GetComponent<eng::BoxCollider>()) return box->worldCenter();
  if (auto* shape = o.GetComponent<eng::Collider2D>())
    return glm::vec3(shape->bounds().center, o.position().z);
  return std::nullopt;
}

int depthOf(const eng::Object& o) {
  int d = 0;
  for (const eng::Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

bool ScriptRunner::run(const Script& script, std::string& fault) {
  for (const Command& c : script.commands) {
    try {
      execute(c);
    } catch (const Fault& f) {
      fault = "line " + std::to_string(c.line) + ": " + f.what;
      return false;
    }
  }
  return true;
}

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
      frames(static_cast<int64_t>(std::ceil(c.seconds / kFrameTime - 1e-9)));
      break;
    case Op::Frames:
      frames(c.frames);
      break;
    case Op::Tap:
    case Op::Press: {
      if (held_) throw Fault{"a finger is already down; release it first"};
      glm::vec2 p = pointOf(c.target);
      in.pointerDown(0, p);
      frames(1);
      if (c.op == Op::Tap) {
        in.pointerUp(0, p);
        frames(1);
      } else {
        held_ = true;
      }
      break;
    }
    case Op::Hold:
      if (!held_) throw Fault{"hold: no finger is down; press first"};
      frames(c.frames);
      break;
    case Op::Release:
      if (!held_) throw Fault{"release: no finger is down"};
      in.pointerUp(0);
      held_ = false;
      frames(1);
      break;
    case Op::Drag: {
      if (held_) throw Fault{"a finger is already down; release it first"};
      auto path = dragPath(c.target, c.offset);
      glm::vec2 at = path(0.f);
      in.pointerDown(0, at);
      frames(1);
      for (int64_t i = 1; i <= c.frames; ++i) {
        at = path(static_cast<float>(i) / static_cast<float>(c.frames));
        in.pointerMove(0, at);
        frames(1);
      }
      in.pointerUp(0, at);
      frames(1);
      break;
    }
    case Op::Key:
      in.keyDown(c.name);
      frames(1);
      in.keyUp(c.name);
      frames(1);
      break;
    case Op::Host:
      require(c.name);
      e_.host().post({c.name, c.operation, c.text});
      frames(1);
      break;
    case Op::Screen:
      e_.screen().width = c.size.x;
      e_.screen().height = c.size.y;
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
  }
}

glm::vec2 ScriptRunner::pointOf(const Target& t) const {
  glm::vec2 p;
  std::string what;
  if (t.point) {
    p = *t.point;
    what = "the point (" + number(p.x) + ", " + number(p.y) + ")";
  } else {
    eng::Object& o = require(t.name);
    what = "'" + t.name + "'";
    if (auto* rt = o.GetComponent<eng::RectTransform>()) {
      p = rt->screenRect().center();
    } else if (std::optional<glm::vec3> centre = colliderCentre(o)) {
      glm::vec3 s = mainCamera(t.name).worldToScreenPoint(*centre);
      if (s.z <= 0) throw Fault{what + " is behind the camera"};
      p = glm::vec2(s);
    } else {
      throw Fault{what + " is neither a UI control nor a collider"};
    }
    what += " at (" + number(p.x) + ", " + number(p.y) + ")";
  }
  const eng::Screen& s = e_.screen();
  if (!(p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(s.width) && p.y <= static_cast<float>(s.height)))
    throw Fault{what + " is off the " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                " screen"};
  return p;
}

std::function<glm::vec2(float)> ScriptRunner::dragPath(const Target& t, glm::vec2 offset) const {
  glm::vec2 start = pointOf(t);
  eng::Object* o = t.point ? nullptr : &require(t.name);
  if (o && !o->GetComponent<eng::RectTransform>())
    if (std::optional<glm::vec3> centre = colliderCentre(*o)) {
      // A collider is moved in world units, seen through the camera of each frame.
      glm::vec3 from = *centre;
      return [from, offset, start](float along) {
        eng::Camera* cam = eng::Camera::main();
        return cam ? glm::vec2(cam->worldToScreenPoint(from + glm::vec3(offset * along, 0.f))) : start;
      };
    }
  return [start, offset](float along) { return start + offset * along; };
}

void ScriptRunner::dump() {
  out_ << "scene " << e_.activeSceneIndex() << " \"" << e_.activeSceneName() << "\"\n";
  out_ << "objects:\n";
  e_.forEachActive([&](eng::Object& o) {
    out_ << std::string(2 * (depthOf(o) + 1), ' ') << o.name() << " " << point(o.position()) << "\n";
  });
  out_ << "texts:\n";
  e_.forEachActive([&](eng::Object& o) {
    for (auto* t : o.GetComponents<eng::Text>()) out_ << "  " << o.name() << " \"" << t->text << "\"\n";
    for (auto* t : o.GetComponents<eng::TextMesh>()) out_ << "  " << o.name() << " \"" << t->text() << "\"\n";
  });
  out_ << "log:\n";
  const auto& log = eng::Log::entries();
  if (logShown_ > log.size()) logShown_ = 0;
  for (; logShown_ < log.size(); ++logShown_)
    out_ << "  [" << eng::logTypeName(log[logShown_].type) << "] " << log[logShown_].message << "\n";
  out_.flush();
}

void ScriptRunner::shot(const std::string& file) {
  std::string why;
  std::optional<eng::Texture> picture = draw::capture(e_, &why);
  if (!picture || !draw::savePng(file, *picture, &why)) throw Fault{"shot: " + why};
}

void ScriptRunner::expectText(const std::string& object, const std::string& text) {
  eng::Object& o = require(object);
  std::string seen;
  // A button's text is its label's, on an object below it.
  if (auto* m = o.GetComponent<eng::TextMesh>())
    seen = m->text();
  else if (auto* t = o.GetComponentInChildren<eng::Text>())
    seen = t->text;
  else
    throw Fault{"expect text: '" + object + "' shows no text"};
  if (seen != text)
    throw Fault{"expect text " + object + ": expected \"" + text + "\", the game shows \"" + seen + "\""};
}

}  // namespace app
