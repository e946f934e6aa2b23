// What the scene binds to a pointer going down on a control and coming up
// again, beside the control's own handlers (the tool buttons' touches
// restart the fade; the range's fire button holds a burst).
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

}  // namespace content
