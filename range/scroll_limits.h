// Keeps a vertical scroll view's content within reach: its top never goes
// below the view's top, nor its bottom above the view's bottom.
#pragma once

#include "engine/engine.h"
#include "engine/ui_controls.h"

class ScrollLimits : public eng::Component {
  ENG_COMPONENT(ScrollLimits)
 public:
  void LateUpdate() override;
};
