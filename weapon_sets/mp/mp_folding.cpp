/*
 * Folds the stock with its sound; closing also tilts to -1 after 0.07 s and levels at 0.20 s.
 */
#include "weapon_sets/mp/mp_folding.h"

#include "weapon_sets/magazine.h"

void mp_gunstock::OnTouchUp() {
  const bool closed = fold(kRow, gunstock);
  sound(kRow, closed ? stockIn : stockOut);
  if (closed) StartRoutine("Shake", Shake());
}

eng::Routine mp_gunstock::Shake() {
  co_await eng::Seconds(0.07);
  sets::tilt({.angle = -1, .rate = 0.09f});
  co_await eng::Seconds(0.13);
  sets::tilt(sets::kLevel);
}
