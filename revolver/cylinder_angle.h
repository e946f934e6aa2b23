// The cylinder angle: a whole number of degrees that every part of a
// revolver turns and the controller reads. Two readings name a chamber:
//
//   under the hammer   60, 120, 180, 240, 300, 360  ->  chambers 1..6
//   at the gate        330, 30, 90, 150, 210, 270   ->  chambers 1..6
//
// Every part turns it its own way; each way is one function here, named
// after the move, so that the wraps (which differ from part to part, and
// are the game's own) are written once and tested as a table.
#pragma once

namespace revolver::angle {

inline constexpr int kChamberStep = 60;
inline constexpr int kHalfChamber = 30;
inline constexpr int kFirstChamber = 60;  // chamber 1 under the hammer
inline constexpr int kFullTurn = 360;
inline constexpr int kFirstGate = 30;  // the lowest gate position (chamber 2)
inline constexpr int kLastGate = 330;  // chamber 1 at the gate

// The chamber (1..6) an angle puts under the hammer, or 0 for none.
int chamberUnderHammer(int angle);
// The chamber (1..6) an angle puts at the loading gate, or 0 for none.
int chamberAtGate(int angle);

// One chamber on, as the latch closing, the 3D cylinder closing it and a
// load looking for a free chamber turn it: 360 or more gives 60.
int forwardOneChamber(int angle);
// One chamber back, as the double-action hammer, the spins and the full
// cock's wrap turn it: 60 or less gives 360.
int backOneChamber(int angle);
// The trigger's turn of a pull: 60 or less wraps to the cylinder's last
// chamber (300 on five chambers, 360 on six).
int pullTurn(int angle, int chambers);
// The turn before a double-action load: from the last chamber to the first
// (300 or more on five chambers, above 300 on six), else one on.
int loadTurn(int angle, int chambers);
// The latch opening a swung-out cylinder: held at 60, never wrapped.
int latchOpens(int angle);
// Single action, hammer down to half cock: a chamber position becomes a
// gate position (30 or less gives 330).
int halfCock(int angle);
// Single action, half cock to full cock: a gate position becomes a chamber
// position (60 or less gives 360).
int fullCock(int angle);
// One gate position back, as the single-action cylinder is turned at half
// cock: 30 or less gives 330.
int backOneGatePosition(int angle);

}  // namespace revolver::angle
