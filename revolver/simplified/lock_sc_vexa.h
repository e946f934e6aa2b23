// The cylinder latch of the simplified revolver set: a Colt-style, sliding
// or rotating latch. Opening paces the interstitial by openings and shots
// together (kept from one simplified revolver to the next), and shows a hint
// hand once; each frame the cylinder's animator is kept swung out while the
// latch is open and in while it is closed.
#pragma once

#include "revolver/cylinder_latch.h"
#include "revolver/simplified/guncontrol_vexa.h"

class lockSCVexa : public revolver::CylinderLatch<lockSCVexa, guncontrolVexa> {
  ENG_COMPONENT(lockSCVexa)
 public:
  // ---- process-wide, never reset ----
  static inline int reklama = 0;        // openings since the last advertisement
  static inline int BULLETSFORCOM = 0;  // shots since the last advertisement

  void opening();
  void closing();
  void reklamaStart();
  eng::Routine NeedHelp();

  void Start() override { takeParts(); }
  void Update() override;
  static eng::OpTable MakeOps();
};
