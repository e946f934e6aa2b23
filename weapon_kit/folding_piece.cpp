/*
 * Turns a touch into a clip movement and a sound: the press notes where a swipe begins and the
 * release reads it, while toggle() acts at once. Both paths change `out` through move(), so the
 * flag follows the clip.
 */
#include "weapon_kit/folding_piece.h"

#include <cmath>

#include "engine/input.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/swipe.h"

namespace mech {

namespace {
constexpr float kRefusedPitch = 1.8f;
constexpr float kDownBound = 0.87f;
}  // namespace

void FoldingPiece::take() {
  aud_ = look_.on<eng::AudioSource>(&gameObject(), name());
  anim_ = look_.on<eng::Animation>(&gameObject(), name());
}

void FoldingPiece::Start() {
  take();
  out = rules_.startsOut;
  OnClick = false;
}

void FoldingPiece::move(const FoldMove& m) {
  playClip(anim_.get(), rules_.clip, m.from, m.speed, true);
  setPitch(aud_.get(), m.pitch);
  out = m.out;
}

void FoldingPiece::sound() {
  if (eng::AudioSource* a = aud_.get(); a && a->clip()) a->play();
}

void FoldingPiece::toggle() {
  move(out ? rules_.buttonIn : rules_.buttonOut);
  if (rules_.buttonMarksClick) OnClick = true;
  sound();
}

void FoldingPiece::OnTouchDown() {
  // While OnClick is set a press toggles again; the release then clears it and reads no swipe.
  if (OnClick)
    toggle();
  else
    firstPressPos = eng::Input::pointerPosition();
}

void FoldingPiece::OnTouchUp() {
  if (OnClick) {
    OnClick = false;
    return;
  }
  secondPressPos = eng::Input::pointerPosition();
  currentSwipe = swipeVector(firstPressPos, secondPressPos);
  const glm::vec2 v = currentSwipe;
  auto bringIn = [&] { out ? move(rules_.swipeIn) : setPitch(aud_.get(), kRefusedPitch); };
  auto bringOut = [&] { out ? setPitch(aud_.get(), kRefusedPitch) : move(rules_.swipeOut); };
  // The tests are not exclusive: with bounds of 0.5, v = (0.8, -0.4) brings an out piece in here,
  // then the down test brings it out again.
  if (v.x > 0 && std::abs(v.y) < rules_.rightBound) bringIn();
  if (v.x < 0 && std::abs(v.y) < rules_.leftBound) bringOut();
  if (v.y < 0 && std::abs(v.x) < kDownBound) {
    if (rules_.downOnlyOut || !out)
      bringOut();
    else
      bringIn();
  }
  // Played last, so it takes the pitch set above.
  sound();
}

}  // namespace mech
