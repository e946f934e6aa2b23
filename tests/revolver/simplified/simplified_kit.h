// The simplified revolver "Revolver3" shown in the real gun view and worked
// as a player works it.
#pragma once

#include "revolver/simplified/backtriger_vexa.h"
#include "revolver/simplified/chamber3d_vexa.h"
#include "revolver/simplified/guncontrol_vexa.h"
#include "revolver/simplified/gunempty_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"
#include "revolver/simplified/trigerscript_vexa.h"
#include "tests/revolver/revolver_kit.h"

namespace kit {

struct SimplifiedTest : RevolverTest {
  void showSimplified() { showRevolver("Revolver3"); }
  static int vstate(int chamber) { return guncontrolVexa::bulletState(chamber); }
  static int vangle() { return guncontrolVexa::metakid; }
  // One load request a chamber, as the tap loader raises them.
  void loadAllByCode() {
    for (int k = 0; k < 6; ++k) request(guncontrolVexa::metakplustrig);
  }
  void latch() { tapPart("otvarac"); }
  void pull() { tapPart("trigger"); }
  int shots() { return sounds("RevolverShot"); }
};

}  // namespace kit
