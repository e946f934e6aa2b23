// The safety and fire selector of the modular part set, on "lock": a swipe
// over it or tool button 3 ("LockState") moves it. Two positions (safe and
// fire) or, with `threeStates`, safe, semi-automatic and full automatic;
// button 3 steps safe, semi, full, safe, one position a settled press. Its
// process-wide flags are the set's safety and fire mode, read by the
// universal trigger before every shot. It can also work the dust cover,
// lower the hammer when the safety goes on, refuse while an M1911-style
// hammer is down, and move the weapon in the zoomed view when the safety
// comes off.
#pragma once

#include "mechanism/main/lever_hammer.h"
#include "weapon_kit/lever.h"

class swipeHoriz : public mech::Selector<swipeHoriz, {.verticalBound = 0.89f, .settle = 0.07}, LeverHammer> {
  ENG_COMPONENT(swipeHoriz)
 public:
  void LockState();
  // The dust cover: opened or closed, with its sound when it moves.
  void cover(bool open, bool withSound);

  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();
};
