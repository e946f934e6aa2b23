// Small screen-space UIs for the UI tests, on the 800 x 500 screen of touch_kit.h.
#pragma once

#include <string>

#include "engine/ui_controls.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "touch_kit.h"

namespace kit {

inline eng::Object* canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  eng::Object* o = eng::CreateObject(name);
  o->AddComponent<eng::Canvas>(sortingOrder);
  return o;
}

// An image of a size, placed by its centre's offset from the parent's centre.
inline eng::Object* element(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* rt = o->AddComponent<eng::RectTransform>();
  rt->setSize(size);
  rt->setAnchoredPosition(offset);
  o->AddComponent<eng::Image>();
  return o;
}

// Notes "object:event" for each UI pointer event it gets.
class EventProbe : public eng::Component,
                   public eng::HoverHandler,
                   public eng::PressHandler,
                   public eng::ClickHandler,
                   public eng::DragHandler {
  ENG_COMPONENT(EventProbe)
 public:
  void OnPointerEnter(const eng::PointerEvent&) override { note("enter"); }
  void OnPointerExit(const eng::PointerEvent&) override { note("exit"); }
  void OnPointerDown(const eng::PointerEvent&) override { note("down"); }
  void OnPointerUp(const eng::PointerEvent&) override { note("up"); }
  void OnPointerClick(const eng::PointerEvent&) override { note("click"); }
  void OnDragBegin(const eng::PointerEvent&) override { note("drag begin"); }
  void OnDrag(const eng::PointerEvent& e) override {
    note("drag " + std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnDragEnd(const eng::PointerEvent&) override { note("drag end"); }

 private:
  void note(const std::string& what) { journal().push_back(name() + ":" + what); }
};

}  // namespace kit
