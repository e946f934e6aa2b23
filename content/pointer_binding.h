// What the scene binds to a pointer going down on a control and coming up
// again, beside the control's own handlers (the tool buttons' touches
// restart the fade; the range's fire button holds a burst), and to a finger
// on a weapon's button among its parts (the simplified revolver's fire
// button).
#pragma once

#include "engine/engine.h"
#include "engine/ui_controls.h"
#include "engine/ui_events.h"

namespace content {

class PointerDownBinding : public eng::Component, public eng::PressHandler {
  ENG_COMPONENT(PointerDownBinding)
 public:
  eng::UiEvent<> onDown, onUp;
  void OnPointerDown(const eng::PointerEvent&) override { onDown.invoke(); }
  void OnPointerUp(const eng::PointerEvent&) override { onUp.invoke(); }
};

class TouchDownBinding : public eng::Component {
  ENG_COMPONENT(TouchDownBinding)
 public:
  eng::UiEvent<> onDown;
  void OnTouchDown() { onDown.invoke(); }
  static eng::OpTable MakeOps() { return {{"OnTouchDown", &TouchDownBinding::OnTouchDown}}; }
};

}  // namespace content
