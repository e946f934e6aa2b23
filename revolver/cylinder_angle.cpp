/*
 * Plain arithmetic on the cylinder angle, with no state: two functions read a chamber number from
 * it, the others return the next angle.
 */
#include "revolver/cylinder_angle.h"

namespace revolver::angle {

// 0 stands for an angle that is not exactly at a chamber.
int chamberUnderHammer(int angle) {
  if (angle < kFirstChamber || angle > kFullTurn || angle % kChamberStep != 0) return 0;
  return angle / kChamberStep;
}

// The last gate position is chamber 1 and the first is chamber 2, so two steps past the first is
// chamber 4.
int chamberAtGate(int angle) {
  if (angle == kLastGate) return 1;
  if (angle < kFirstGate || angle > kLastGate - kChamberStep || (angle - kFirstGate) % kChamberStep != 0)
    return 0;
  return (angle - kFirstGate) / kChamberStep + 2;
}

int forwardOneChamber(int angle) { return angle >= kFullTurn ? kFirstChamber : angle + kChamberStep; }

int backOneChamber(int angle) { return angle <= kFirstChamber ? kFullTurn : angle - kChamberStep; }

// With five chambers the wrap lands on the fifth step, passing over the sixth position.
int pullTurn(int angle, int chambers) {
  if (angle > kFirstChamber) return angle - kChamberStep;
  return chambers == 5 ? 5 * kChamberStep : kFullTurn;
}

// Five chambers wrap on reaching the fifth step, otherwise only beyond it.
int loadTurn(int angle, int chambers) {
  const int last = 5 * kChamberStep;
  bool wraps = chambers == 5 ? angle >= last : angle > last;
  return wraps ? kFirstChamber : angle + kChamberStep;
}

// Stays at the first chamber instead of wrapping.
int latchOpens(int angle) { return angle <= kFirstChamber ? kFirstChamber : angle - kChamberStep; }

int halfCock(int angle) { return angle <= kFirstGate ? kLastGate : angle - kHalfChamber; }

int fullCock(int angle) { return angle <= kFirstChamber ? kFullTurn : angle - kHalfChamber; }

int backOneGatePosition(int angle) { return angle <= kFirstGate ? kLastGate : angle - kChamberStep; }

}  // namespace revolver::angle
