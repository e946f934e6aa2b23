/*
 * Routes a touch on the cylinder by the latch's static flag: with the latch open it closes the
 * cylinder, otherwise it counts as a tap. closeLatch clears that same flag, which the latch's
 * Update then follows.
 */
#include "revolver/simplified/chamber3d_vexa.h"

#include "revolver/simplified/backtriger_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"

eng::OpTable chamber3dVexa::MakeOps() {
  return {{"OnTouchDown", &chamber3dVexa::OnTouchDown}, {"OnTouchUp", &chamber3dVexa::OnTouchUp}};
}

void chamber3dVexa::Start() {
  prstDole = spinTap = false;
  rotateFloat = 0.2f;
}

bool chamber3dVexa::fastSpin() { return backtrigerVexa::backtrig1; }
void chamber3dVexa::closeLatch() { lockSCVexa::locktrig = false; }

void chamber3dVexa::OnTouchDown() {
  prstDole = true;
  if (lockSCVexa::locktrig)
    closeCylinder();
  else
    tapClosed();
}
