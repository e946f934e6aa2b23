// The 3D cylinder of the full revolver set, on "barel3d", and its diagram.
// Beside the turn, the spin and the closing tap of Cylinder3D, a single
// action's cylinder is turned a gate position at a time by taps at half
// cock and spun by a downward swipe; "ProveriMesto" checks whether the
// chamber at the loading gate is occupied, for the hint hand.
#pragma once

#include <glm/glm.hpp>

#include "revolver/cylinder_3d.h"
#include "revolver/full/guncontrol.h"

class chamber3d : public revolver::Cylinder3D<chamber3d, guncontrol> {
  ENG_COMPONENT(chamber3d)
 public:
  // ---- process-wide ----
  static inline bool Popunjeno = false;  // the chamber at the gate is occupied (the last check)

  // ---- set on the template ----
  bool singleShot = false;
  eng::Ref<eng::AudioSource> Off;  // a tap that turns nothing

  // ---- operations ----
  void OnTouchDown();
  void OnTouchUp();
  void ProveriMesto() { StartRoutine("check", check()); }
  void vib() {}

  static bool holdsStill();
  static bool fastSpin();
  static void closeLatch();

  void Start() override;
  static eng::OpTable MakeOps();

  // Names other parts send.
  static constexpr const char* kObject = "barel3d";
  static constexpr const char* kGateCheck = "ProveriMesto";

 private:
  void turnBackOneGate();
  eng::Routine dragbarell2();
  eng::Routine check();

  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};
  mech::Lookups look_{this};
};

class Spinning : public revolver::CylinderDiagram<Spinning, guncontrol, chamber3d> {
  ENG_COMPONENT(Spinning)
};
