// The folding pieces of the modular set: the stock (`kundak`, tool button 9
// "GunStock"), unfolded when made, and the front handle (`kundak2`, button
// 8 "DodajBarut"), whose button never marks the next release. Both play
// their clip forward to fold in.
#pragma once

#include "weapon_kit/folding_piece.h"

namespace mech {

inline constexpr FoldingRules kStock{
    .clip = "buttAnimIn",
    .startsOut = true,
    .buttonIn = {.from = 0, .speed = 1, .pitch = 0.96f, .out = false},
    .buttonOut = {.from = 1, .speed = -1, .pitch = 1.1f, .out = true},
    .swipeIn = {.from = 0, .speed = 1, .pitch = 0.96f, .out = false},
    .swipeOut = {.from = 1, .speed = -1, .pitch = 1.1f, .out = true},
};

inline constexpr FoldingRules kFrontHandle{
    .clip = "handleAnimIn",
    .buttonIn = kStock.buttonIn,
    .buttonOut = kStock.buttonOut,
    .buttonMarksClick = false,
    .swipeIn = kStock.swipeIn,
    .swipeOut = kStock.swipeOut,
    .leftBound = 0.75f,
};

}  // namespace mech

class kundak : public mech::FoldingPiece {
  ENG_COMPONENT(kundak)
 public:
  kundak() : FoldingPiece(mech::kStock) {}
  bool animOnStart = false;  // unfold once at the first show
  bool startAnim = false;
  bool buttOut() const { return out; }

  void GunStock() { toggle(); }
  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine OpenStock();
};

class kundak2 : public mech::FoldingHandle<mech::kFrontHandle> {
  ENG_COMPONENT(kundak2)
};
