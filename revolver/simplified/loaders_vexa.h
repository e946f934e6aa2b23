// The tap loaders of the simplified revolver set, which also answer tool
// buttons 5 and 6: a round (refused while one is already on its way) and a
// moon clip, whose loading ends with a vibration of the phone when the
// player's vibration setting is on.
#pragma once

#include "revolver/loaders.h"
#include "revolver/simplified/guncontrol_vexa.h"

class metakloadVexa : public revolver::TapLoader<metakloadVexa, guncontrolVexa> {
  ENG_COMPONENT(metakloadVexa)
 public:
  void DodajMetak();
  void PrstGore();
  static bool latchOpen();
  static bool refusesMore() { return guncontrolVexa::metakplustrig; }
  static eng::OpTable MakeOps();
};

class moonVexa : public revolver::MoonLoader<moonVexa, guncontrolVexa> {
  ENG_COMPONENT(moonVexa)
 public:
  void DodajMoon();
  void PrstGore();
  void vibrate2();
  static bool latchOpen();
  static bool refusesMore() { return guncontrolVexa::moontrig; }
  void started() {}
  void loaded() { vibrate2(); }
  static eng::OpTable MakeOps();
};
