// The 3D cylinder of the simplified revolver set and its diagram: the turn,
// the spin and the closing tap of Cylinder3D, double action only. The hammer
// and the trigger pull draw the hammer back, so a tap then spins fast.
#pragma once

#include "revolver/cylinder_3d.h"
#include "revolver/simplified/guncontrol_vexa.h"

class chamber3dVexa : public revolver::Cylinder3D<chamber3dVexa, guncontrolVexa> {
  ENG_COMPONENT(chamber3dVexa)
 public:
  void OnTouchDown();
  void OnTouchUp() { prstDole = false; }

  static bool holdsStill() { return false; }
  static bool fastSpin();
  static void closeLatch();

  void Start() override;
  static eng::OpTable MakeOps();
};

class SpinningVexa : public revolver::CylinderDiagram<SpinningVexa, guncontrolVexa, chamber3dVexa> {
  ENG_COMPONENT(SpinningVexa)
};
