// The cylinder latch of the full revolver set: a swing-out cylinder's
// Colt-style, sliding or rotating latch, or a single action's hinged
// loading gate that shows one chamber at a time. Opening paces the
// interstitial by the shots fired (20 for a Colt latch, 24 for the others)
// and, while rounds are loaded, shows a hint hand at most three times.
#pragma once

#include <glm/glm.hpp>

#include "revolver/cylinder_latch.h"
#include "revolver/full/guncontrol.h"

class lockSC : public revolver::CylinderLatch<lockSC, guncontrol> {
  ENG_COMPONENT(lockSC)
 public:
  // ---- process-wide ----
  static inline bool rotate = false;  // a rotating latch is open

  // ---- set on the template ----
  bool lockSingle = false;      // the single action's loading gate
  glm::vec2 helpPosition{0.f};  // the hint hand's place under "EmptObj"

  int P = 0;  // hints shown

  void opening();
  void closing();
  eng::Routine NeedHelp();

  void Start() override;
  static eng::OpTable MakeOps();
};
