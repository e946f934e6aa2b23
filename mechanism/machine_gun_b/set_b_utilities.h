// Two utilities of machine-gun set B: `_drag` lets the player drag the
// weapon in the zoomed view (and blocks the set's triggers while a finger
// is on it); `mg_shakeRotate` is the set's tilt.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

class _drag : public eng::Component {
  ENG_COMPONENT(_drag)
 public:
  static inline bool pDole = false;  // a finger is on the weapon
  glm::vec3 screenPoint{0.f}, offset{0.f};

  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp() { pDole = false; }
  void OnEnable() override;
  void Start() override { pDole = false; }
  void OnDisable() override { pDole = false; }
  void OnDestroy() override { pDole = false; }
  static eng::OpTable MakeOps();
};

class mg_shakeRotate : public eng::Component {
  ENG_COMPONENT(mg_shakeRotate)
 public:
  static inline float rotate = 0;
  static inline float rotateFloat = 0.5f;
  eng::Ref<eng::Object> init;  // "_init", looked up when enabled

  void OnEnable() override;
  void Update() override;
};
