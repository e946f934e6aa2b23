// The safety and fire selector of machine-gun set A, on "lock": the design
// of the modular set's lever with its own flags, settling at the end of the
// frame, a haptic pulse to "clip" with each move, the feed cover instead of
// the dust cover (without its sound), trace lines in the log (one for each
// three-position swipe, moved or refused), and button 3 working the safety
// alone (two positions, also on a three-position lever).
#pragma once

#include "mechanism/main/lever_hammer.h"
#include "weapon_kit/lever.h"

class swipeHoriz_MG
    : public mech::Selector<swipeHoriz_MG, {.verticalBound = 0.88f, .settle = mech::kEndOfFrame},
                            LeverHammer> {
  ENG_COMPONENT(swipeHoriz_MG)
 public:
  void LockState() {
    OnClick = true;
    buttonTwoPositions();
  }
  void cover(bool open, bool withSound);
  void moved();
  void traceStep(mech::LeverStep step);
  void threePositionStep(int swipe, int position, mech::LeverMove move);

  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();
};
