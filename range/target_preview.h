// The target preview: a window on the round screen showing the target as
// the target camera frames it (the target, the marks of the shots on it and
// the point the gun aims at), so a far target reads as well as a near one.
// The window is a view that shows its content only inside itself; it draws
// copies of what the camera frames, laid out again every frame.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui_graphics.h"

class TargetPreview : public eng::Component {
  ENG_COMPONENT(TargetPreview)
 public:
  eng::Ref<eng::Image> target, aimPoint;

  void LateUpdate() override;

 private:
  eng::Image* markImage(size_t i);
  std::vector<eng::Ref<eng::Image>> marks_;
};
