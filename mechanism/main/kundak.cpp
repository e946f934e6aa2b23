/*
 * Plays a slow unfolding of the stock once per made piece: Start clears startAnim and OpenStock
 * sets it when done.
 */
#include "mechanism/main/kundak.h"

#include "weapon_kit/part_kit.h"

eng::OpTable kundak::MakeOps() {
  return {{"OnTouchDown", &kundak::OnTouchDown},
          {"OnTouchUp", &kundak::OnTouchUp},
          {"GunStock", &kundak::GunStock},
          {"OpenStock", &kundak::OpenStock}};
}

void kundak::OnEnable() {
  take();
  if (animOnStart && !startAnim) StartRoutine("OpenStock", OpenStock());
}

void kundak::Start() {
  FoldingPiece::Start();
  startAnim = false;
}

// A slow unfold at the first show.
eng::Routine kundak::OpenStock() {
  co_await eng::Seconds(0.03);
  // Runs the clip backwards from its end at half speed, because playing it forward folds the stock
  // in.
  mech::playClip(anim_.get(), "buttAnimIn", 1, -0.5f, true);
  mech::setPitch(aud_.get(), 0.96f);
  sound();
  co_await eng::Seconds(0.17);
  startAnim = true;
}
