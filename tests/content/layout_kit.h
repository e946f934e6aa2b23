// What a player sees of the screen-space UI, judged as a player would: the
// shown controls and labels in drawing order, and the faults of the layout
// (a control or label off the screen, a control under something drawn over
// it, a label cut or showing through a see-through panel, two labels run
// together, a control too small for a finger, a label that is not words).
//
// Any screen of any scene can be walked: the walk reads the canvases as the
// drawing does, so a new screen is a new row of a test, not new code here.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/ui_controls.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace kit {

struct Aspect {
  const char* name;
  int width, height;
};
inline void PrintTo(const Aspect& a, std::ostream* os) { *os << a.name; }
inline constexpr std::array<Aspect, 3> kAspects{
    {{"16x9", 1920, 1080}, {"4x3", 1440, 1080}, {"2x1", 2160, 1080}}};

// One thing drawn: its object, where it shows (inside any scroll view that
// clips it) and what it is.
struct Shown {
  eng::Object* object;
  eng::Rect rect;
  bool control = false;    // a button, toggle, slider, text field or scroll view that answers
  bool label = false;      // a text with something to read
  bool tapTaking = false;  // a graphic that takes taps
  float opacity = 0;       // of its own picture, 0 for none
  std::string text;
  eng::Rect letters{};  // where a label's letters lie
};

namespace layout {

inline bool overlap(const eng::Rect& a, const eng::Rect& b, float margin = 0) {
  return a.min.x < b.max().x + margin && b.min.x < a.max().x + margin && a.min.y < b.max().y + margin &&
         b.min.y < a.max().y + margin;
}
inline bool holds(const eng::Rect& outer, const eng::Rect& inner, float slack = 1) {
  return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
         inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}
inline eng::Rect intersect(const eng::Rect& a, const eng::Rect& b) {
  glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max(), b.max());
  return {lo, glm::max(hi - lo, glm::vec2(0))};
}

// Where the letters of a label lie: an estimate of DejaVu Sans at the
// label's size, wrapped at its width and placed by its alignment.
inline eng::Rect letters(const eng::Text& t, const eng::Rect& box, float scale) {
  float size = static_cast<float>(t.fontSize) * scale;
  float width = 0.62f * size * static_cast<float>(t.text.size());
  int lines = 1;
  if (box.size.x > 0 && width > box.size.x) {
    lines = static_cast<int>(std::ceil(width / box.size.x));
    width = box.size.x;
  }
  float height = 1.15f * size * static_cast<float>(lines);
  int a = static_cast<int>(t.alignment);
  float x = a % 3 == 0 ? box.min.x : a % 3 == 1 ? box.center().x - width / 2 : box.max().x - width;
  float y = a / 3 == 0 ? box.max().y - height : a / 3 == 1 ? box.center().y - height / 2 : box.min.y;
  return {{x, y}, {width, height}};
}

inline bool answers(const eng::Object& o) {
  if (auto* b = o.GetComponent<eng::Button>()) return b->enabled() && b->interactable;
  for (size_t i = 0; i < o.componentCount(); ++i) {
    eng::Component* c = o.componentAt(i);
    if (!c->enabled()) continue;
    if (dynamic_cast<eng::Toggle*>(c) || dynamic_cast<eng::Slider*>(c) || dynamic_cast<eng::InputField*>(c) ||
        dynamic_cast<eng::ScrollRect*>(c))
      return true;
  }
  return false;
}

inline void walk(eng::Object& o, const eng::Rect* clip, std::vector<Shown>& out) {
  if (!o.activeInHierarchy()) return;
  auto* rt = o.GetComponent<eng::RectTransform>();
  eng::Rect r = rt ? rt->screenRect() : eng::Rect{};
  if (clip) r = intersect(r, *clip);
  bool visible = rt && r.size.x > 0 && r.size.y > 0;
  if (visible) {
    Shown s{.object = &o, .rect = r, .text = {}, .letters = {}};
    for (size_t i = 0; i < o.componentCount(); ++i) {
      auto* g = dynamic_cast<eng::Graphic*>(o.componentAt(i));
      if (!g || !g->enabled()) continue;
      if (auto* t = dynamic_cast<eng::Text*>(g)) {
        if (t->text.find_first_not_of(' ') == std::string::npos || t->color.a <= 0) continue;
        s.label = true;
        s.text = t->text;
        eng::Rect shownLetters = letters(*t, rt->screenRect(), o.lossyScale().y);
        s.letters = clip ? intersect(shownLetters, *clip) : shownLetters;
      } else {
        float a = g->color.a;
        if (auto* img = dynamic_cast<eng::Image*>(g); img && img->sprite && img->sprite->texture)
          a *= img->sprite->texture->tint.a;
        s.opacity = std::max(s.opacity, a);
      }
      if (g->raycastTarget) s.tapTaking = true;
    }
    s.control = answers(o);
    // A label alone takes the room of its letters; a control, of its rectangle.
    if (s.label && !s.control && s.opacity == 0) s.rect = s.letters;
    if (s.control || s.label || s.opacity > 0) out.push_back(s);
  }
  eng::Rect inner;
  const eng::Rect* narrowed = clip;
  if (rt && o.GetComponent<eng::ScrollRect>()) {
    inner = clip ? intersect(rt->screenRect(), *clip) : rt->screenRect();
    narrowed = &inner;
  }
  for (eng::Object* child : o.children()) walk(*child, narrowed, out);
}

// The control a label belongs to lies wholly under a cover.
inline bool lockedWith(const eng::Object& label, const eng::Rect& cover) {
  for (const eng::Object* o = label.parent(); o; o = o->parent())
    if (answers(*o))
      if (auto* rt = o->GetComponent<eng::RectTransform>()) return holds(cover, rt->screenRect(), 0.5f);
  return false;
}

// Reads as words: not a dash alone, no underscores, no joined-up words as
// in an object's name ("MoreGames").
inline bool words(const std::string& s) {
  if (s == "-" || s.find('_') != std::string::npos) return false;
  for (size_t i = 1; i < s.size(); ++i)
    if (std::islower(static_cast<unsigned char>(s[i - 1])) && std::isupper(static_cast<unsigned char>(s[i])))
      return false;
  return true;
}

inline std::string nameOf(const eng::Object* o) {
  std::string path = o->name();
  for (const eng::Object* p = o->parent(); p && path.size() < 80; p = p->parent())
    path = p->name() + "/" + path;
  return "'" + path + "'";
}

}  // namespace layout

// Everything the UI draws now, in drawing order (canvases by sorting order,
// then by when they woke; parents before children).
inline std::vector<Shown> shownUi() {
  std::vector<eng::Canvas*> canvases;
  for (eng::Canvas* c : eng::FindObjectsOfType<eng::Canvas>()) {
    const eng::Object* up = c->gameObject().parent();
    if (c->enabled() && !(up && up->GetComponentInParent<eng::Canvas>())) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](eng::Canvas* a, eng::Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->wakeOrder() < b->wakeOrder();
  });
  std::vector<Shown> out;
  for (eng::Canvas* c : canvases) layout::walk(c->gameObject(), nullptr, out);
  return out;
}

// Each fault of what the screen shows now, a sentence naming the control.
inline std::vector<std::string> layoutFaults() {
  using namespace layout;
  const eng::Screen& screen = eng::E().screen();
  const eng::Rect whole{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
  const float finger = 48.f * static_cast<float>(screen.height) / 1080.f;
  auto& ui = eng::E().need<eng::UiModule>();
  std::vector<Shown> all = shownUi();
  std::vector<std::string> faults;
  auto related = [](const Shown& a, const Shown& b) {
    return a.object == b.object || a.object->isChildOf(b.object) || b.object->isChildOf(a.object);
  };
  auto live = [&](const Shown& s) {
    eng::Object* hit = ui.hitAt(s.rect.center());
    return hit && (hit == s.object || hit->isChildOf(s.object));
  };
  for (size_t i = 0; i < all.size(); ++i) {
    const Shown& s = all[i];
    if ((s.control || s.label) && !holds(whole, s.rect))
      faults.push_back(nameOf(s.object) + " lies outside the screen");
    if (s.label && !words(s.text)) faults.push_back(nameOf(s.object) + " reads '" + s.text + "', not words");
    if (s.control && live(s) && std::min(s.rect.size.x, s.rect.size.y) < finger - 0.5f)
      faults.push_back(nameOf(s.object) + " is too small for a finger");
    if (!s.control && !s.label) continue;
    // What is drawn over it.
    bool outOfSight = false, settled = false;
    for (size_t j = i + 1; j < all.size() && !outOfSight && !settled; ++j) {
      const Shown& over = all[j];
      if (related(s, over) || !overlap(s.rect, over.rect)) continue;
      bool covers = holds(over.rect, s.rect, 0.5f);
      if (over.opacity >= 0.999f && covers) {
        outOfSight = true;  // under an opaque panel
      } else if (s.control && over.tapTaking && covers) {
        settled = true;  // a lock laid over the control, taking its taps (its caption
                         // showing through is a label under a see-through cover)
      } else if (s.label && over.tapTaking && lockedWith(*s.object, over.rect)) {
        settled = true;  // the caption of a locked control, dimmed by its lock
      } else if (over.opacity > 0 || over.label || over.control) {
        if (s.label && over.label && !overlap(s.rect, over.rect, -1)) continue;
        faults.push_back(nameOf(s.object) + " is under " + nameOf(over.object) +
                         (over.opacity > 0 && over.opacity < 0.999f ? ", which one sees through" : ""));
        settled = true;
      }
    }
    if (!s.control) continue;
    if (outOfSight && live(s))
      faults.push_back(nameOf(s.object) + " takes taps where it cannot be seen");
    else if (!outOfSight && !settled && !live(s))
      faults.push_back(nameOf(s.object) + " does not take its taps");
  }
  // Controls side by side need a gap between them.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (all[i].control && all[j].control && !related(all[i], all[j]) && live(all[i]) && live(all[j]) &&
          overlap(all[i].rect, all[j].rect, 2.f) && !overlap(all[i].rect, all[j].rect, -0.5f))
        faults.push_back(nameOf(all[i].object) + " touches " + nameOf(all[j].object));
  return faults;
}

// Each fault of the parts a finger works on the weapon under `root`: a
// touch part of which less than half shows on the screen clear of the UI
// that takes taps (sampled through its box as the main camera sees it), or
// whose box as the camera sees it is narrower than a finger. Every collider
// but a zone is a touch part: some weapons find the part a touch meets by
// its name, with no touch step of its own on it.
inline std::vector<std::string> touchPartFaults(eng::Object& root) {
  const eng::Screen& screen = eng::E().screen();
  const eng::Camera* camera = eng::Camera::main();
  auto& ui = eng::E().need<eng::UiModule>();
  std::vector<std::string> faults;
  if (!camera) return {"no camera shows the weapon"};
  auto free = [&](glm::vec3 world) {
    glm::vec3 s = camera->worldToScreenPoint(world);
    bool onScreen = s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(screen.width) &&
                    s.y <= static_cast<float>(screen.height);
    return onScreen && !ui.hitAt({s.x, s.y});
  };
  const float finger = 48.f * static_cast<float>(screen.height) / 1080.f;
  // The smaller side of the screen rectangle the box's corners span.
  auto across = [&](const eng::WorldBox& box) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (float a : {-1.f, 1.f})
      for (float b : {-1.f, 1.f})
        for (float z : {-1.f, 1.f}) {
          glm::vec2 s(
              camera->worldToScreenPoint(box.center + a * box.half[0] + b * box.half[1] + z * box.half[2]));
          lo = glm::min(lo, s);
          hi = glm::max(hi, s);
        }
    return std::min(hi.x - lo.x, hi.y - lo.y);
  };
  auto check = [&](auto& self, eng::Object& o) -> void {
    if (!o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.componentCount(); ++i) {
      auto* c = dynamic_cast<eng::Collider*>(o.componentAt(i));
      if (!c || !c->on() || c->isTrigger) continue;
      const eng::WorldBox box = c->worldBox();
      if (float side = across(box); side < finger - 0.5f)
        faults.push_back(layout::nameOf(&o) + " is " + std::to_string(static_cast<int>(side)) +
                         " px across, narrower than a finger (" + std::to_string(static_cast<int>(finger)) +
                         " px)");
      int points = 0, clear = 0;
      for (float a : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f})
        for (float b : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f})
          for (float z : {-0.8f, 0.f, 0.8f}) {
            ++points;
            clear += free(box.center + a * box.half[0] + b * box.half[1] + z * box.half[2]);
          }
      if (2 * clear < points)
        faults.push_back(layout::nameOf(&o) + " shows " + std::to_string(clear) + " of " +
                         std::to_string(points) + " points clear of the controls on the screen");
    }
    for (eng::Object* child : o.children()) self(self, *child);
  };
  check(check, root);
  return faults;
}

}  // namespace kit
