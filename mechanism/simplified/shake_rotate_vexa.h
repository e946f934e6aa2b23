// The weapon tilt of the simplified set, on the weapon it turns: each frame
// its object turns a fraction of the way toward `rotate` whole degrees about
// the world's forward axis, the fraction `rotateFloat` (0.05 in slow
// motion). Unlike the gun view's tilt it is never switched off and does not
// mirror; made, it tags its object "GUNS".
#pragma once

#include "engine/engine.h"

class shakeRotateVexa : public eng::Component {
  ENG_COMPONENT(shakeRotateVexa)
 public:
  static inline int rotate = 0;  // whole degrees
  static inline float rotateFloat = 0.5f;

  static constexpr float kSlowMotionRate = 0.05f;

  void Start() override { gameObject().setTag("GUNS"); }
  void Update() override;
};
