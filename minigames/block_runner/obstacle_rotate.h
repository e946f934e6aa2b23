// A runner obstacle: each time it is shown it starts spinning its spinning
// part and plays its movement (the first of its four flags that is set)
// from a random point of the cycle; with no flag its animator stays off.
#pragma once

#include "engine/engine.h"

class ObstacleRotate : public eng::Component {
  ENG_COMPONENT(ObstacleRotate)
 public:
  // ---- set in the scene ----
  eng::Ref<eng::Object> rotatingTransform;  // the part that spins; none for an obstacle without one
  bool moveLeftRight = false;
  bool moveUpDown = false;
  bool moveLeftRightInMiddle = false;
  bool moveUpDownWholeScreen = false;

  bool rotate = false;

  void OnEnable() override;
  void Update() override;
};
