// The cylinder controller of the simplified revolver set: the chamber model
// of CylinderController, double action only. Its shot counts toward the
// latch's advertisement and gives the per-shot feedback; the muzzle flash
// and the shake of this set read its shot flag.
#pragma once

#include "revolver/cylinder_controller.h"

class guncontrolVexa : public revolver::CylinderController<guncontrolVexa> {
  ENG_COMPONENT(guncontrolVexa)
 public:
  // ---- operations ----
  void flash();  // the shot's count and per-shot feedback

  // ---- the set's hooks ----
  static bool latchOpen();
  void serveFire();
  void serveEject() { restartEjection(); }
  void loadRound() { loadNextChamber(); }
  bool singleAction() const { return false; }
  void shot();
  void firedLive() {}
  bool clicksOnEmpty() const { return true; }
  eng::AudioSource* moonSound() { return Puni.get(); }
  static constexpr double kMoonWait = 1;
  static constexpr bool kEjectCounts = false;  // the rod clears the occupied count

  void Start() override;
  static eng::OpTable MakeOps();
};
