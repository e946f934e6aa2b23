// The round's on-screen stick: a round pad whose knob follows the finger
// within its rim and sets the input axes "Horizontal" and "Vertical" (-1 to
// 1, from the knob's place); letting go centres both.
#pragma once

#include "engine/engine.h"
#include "engine/ui_events.h"

class TouchStick : public eng::Component, public eng::PressHandler, public eng::DragHandler {
  ENG_COMPONENT(TouchStick)
 public:
  eng::Ref<eng::Object> knob;

  void OnPointerDown(const eng::PointerEvent& e) override { follow(e.position); }
  void OnDrag(const eng::PointerEvent& e) override { follow(e.position); }
  void OnPointerUp(const eng::PointerEvent&) override { centre(); }
  void OnDisable() override;

 private:
  void follow(glm::vec2 screen);
  void centre();
  void set(glm::vec2 axes);
};
