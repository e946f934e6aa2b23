// The weapon tilt: on "MasterParent", it turns its object each frame a
// fraction of the way toward the target angle the weapon parts write.
#pragma once

#include "engine/engine.h"

class shakeRotate : public eng::Component {
  ENG_COMPONENT(shakeRotate)
 public:
  static constexpr float kSlowMotionRate = 0.04f;

  static inline float rotate = 0;          // target, degrees about the view axis
  static inline float rotateFloat = 0.5f;  // fraction of the remaining turn per frame
  static inline bool slowMotion = false;

  bool mirror = false;  // the mirrored view was on when this was created
  float tmp = 0;
  eng::Ref<eng::Object> init;  // "_init"; when set in the scene, creation copies flags 2 and 3

  void Start() override;
  void Update() override;
};
