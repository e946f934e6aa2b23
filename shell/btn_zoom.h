// The gun view's zoom button; its process-wide step is read by the gun drag.
#pragma once

#include "engine/engine.h"

class btn_Zoom : public eng::Component {
  ENG_COMPONENT(btn_Zoom)
 public:
  static inline int zoom_ratio = 0;  // 0..2
};
