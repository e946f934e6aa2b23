// The slide handle of the simplified set: dragged along its local x between
// its limits, it tells "Telo" when it is grabbed, pulled past its rear
// limit (once a grab) and let go; the controller there does the rest. While
// the slide is back it is held at the rear limit; while tool button 2 holds
// the slide (`DragIsOff`) it is left to its clips.
#pragma once

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class gizmoVexa : public eng::Component {
  ENG_COMPONENT(gizmoVexa)
 public:
  static inline bool DragIsOff = false;  // button 2 holds the slide

  // ---- set on the template ----
  float XlockMin = 0;
  float XlockMax = -0.5f;  // the rear limit, the smaller value

  // ---- state ----
  bool isOn = false;  // this grab has not yet pulled the handle past the rear limit
  glm::vec3 screenPoint{0.f}, offset{0.f};

  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();

  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  glm::vec3 fingerPoint() const;
  void tell(std::string_view op);

  mech::Lookups look_{this};
  eng::Ref<eng::Animator> repet_;
  eng::Ref<eng::AudioSource> TrigerAudio_;
};
