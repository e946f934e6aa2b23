// The folding front handle of machine-gun set A (`kundakMG`, tool button 8
// "DodajBarut"): its clip played forward brings it out, and a swipe down
// only brings it out. The tool bar sends no release for button 8, so the
// click its button marks stays until the next touch on the handle, whose
// press then toggles it again.
#pragma once

#include "weapon_kit/folding_piece.h"

namespace mech {

inline constexpr FoldingRules kMachineGunHandle{
    .clip = "handleAnimIn",
    .buttonIn = {.from = 1, .speed = -1, .pitch = 1.1f, .out = false},
    .buttonOut = {.from = 0, .speed = 1, .pitch = 0.96f, .out = true},
    .swipeIn = {.from = 1, .speed = -1, .pitch = 0.96f, .out = false},
    .swipeOut = {.from = 0, .speed = 1, .pitch = 1.1f, .out = true},
    .rightBound = 0.88f,
    .downOnlyOut = true,
};

}  // namespace mech

class kundakMG : public mech::FoldingHandle<mech::kMachineGunHandle> {
  ENG_COMPONENT(kundakMG)
};
