// Three small utilities of the part sets: `bullet_des_script` removes an
// ejected round or case when its clip ends; `_drag` lets the player drag
// the weapon of machine-gun set B in the zoomed view (and blocks that set's
// triggers while a finger is on it); `mg_shakeRotate` is that set's tilt.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

class bullet_des_script : public eng::Component {
  ENG_COMPONENT(bullet_des_script)
 public:
  void UnistiME() { eng::Destroy(object()); }
  static eng::OpTable MakeOps() { return {{"UnistiME", &bullet_des_script::UnistiME}}; }
};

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
