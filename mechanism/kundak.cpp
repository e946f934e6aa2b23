/*
 * Turns touches into folding and unfolding of three weapon parts. A press stores its position, the
 * release makes a swipe vector from it, and the direction picks a move or, when the piece is
 * already there, refuse(). A move sets the pitch before sound() plays, so the order matters. When
 * OnClick is set, a press toggles the piece instead.
 */
#include "mechanism/kundak.h"

#include <cmath>

#include "engine/input.h"
#include "mechanism/swipe.h"

namespace mech {

void FoldingPiece::take(eng::Component& c) {
  aud = c.gameObject().GetComponent<eng::AudioSource>();
  anim = c.gameObject().GetComponent<eng::Animation>();
}

// The state changes at once, not when the clip ends, so a touch during the motion already acts on
// the new one.
void FoldingPiece::move(const char* clip, double t, float s, float pitch, bool nowOut) {
  playClip(anim.get(), clip, t, s, true);
  setPitch(aud.get(), pitch);
  out = nowOut;
}

void FoldingPiece::sound() {
  if (eng::AudioSource* a = aud.get(); a && a->clip()) a->play();
}

glm::vec2 FoldingPiece::releaseSwipe() {
  secondPressPos = eng::Input::pointerPosition();
  currentSwipe = swipeVector(firstPressPos, secondPressPos);
  return currentSwipe;
}

}  // namespace mech

namespace {
// yBound limits how far the swipe may lean: with 0.5, (0.9, 0.4) counts as right and (0.8, 0.6)
// does not.
bool right(glm::vec2 v, float yBound) { return v.x > 0 && std::abs(v.y) < yBound; }
bool left(glm::vec2 v, float yBound) { return v.x < 0 && std::abs(v.y) < yBound; }
bool down(glm::vec2 v) { return v.y < 0 && std::abs(v.x) < 0.87f; }
}  // namespace

// ---- kundak: the stock ----

eng::OpTable kundak::MakeOps() {
  return {{"OnTouchDown", &kundak::OnTouchDown},
          {"OnTouchUp", &kundak::OnTouchUp},
          {"GunStock", &kundak::GunStock},
          {"OpenStock", &kundak::OpenStock}};
}

void kundak::OnEnable() {
  piece.take(*this);
  // startAnim turns true only at the end of OpenStock, about 0.03 + 0.17 = 0.2 s in; enables after
  // that skip the opening.
  if (animOnStart && !startAnim) StartRoutine("OpenStock", OpenStock());
}

void kundak::Start() {
  piece.out = true;
  piece.OnClick = false;
  startAnim = false;
}

eng::Routine kundak::OpenStock() {
  co_await eng::Seconds(0.03);
  // Same direction as unfolding (start 1, negative speed) at half the rate; piece.out is left
  // alone, since Start sets it to true.
  mech::playClip(piece.anim.get(), "buttAnimIn", 1, -0.5f, true);
  mech::setPitch(piece.aud.get(), 0.96f);
  piece.sound();
  co_await eng::Seconds(0.17);
  startAnim = true;
}

void kundak::GunStock() {
  if (piece.out)
    piece.move("buttAnimIn", 0, 1, 0.96f, false);
  else
    piece.move("buttAnimIn", 1, -1, 1.1f, true);
  // Makes OnTouchUp drop the release that follows, so one touch does not toggle and then swipe as
  // well.
  piece.OnClick = true;
  piece.sound();
}

void kundak::OnTouchDown() {
  if (piece.OnClick)
    GunStock();
  else
    piece.firstPressPos = eng::Input::pointerPosition();
}

void kundak::OnTouchUp() {
  if (piece.OnClick) {
    piece.OnClick = false;
    return;
  }
  glm::vec2 v = piece.releaseSwipe();
  auto fold = [&] { piece.out ? piece.move("buttAnimIn", 0, 1, 0.96f, false) : piece.refuse(); };
  auto unfold = [&] { piece.out ? piece.refuse() : piece.move("buttAnimIn", 1, -1, 1.1f, true); };
  if (right(v, 0.5f)) fold();
  if (left(v, 0.5f)) unfold();
  // A downward swipe toggles: it picks the move the current state allows, so it never reaches
  // refuse().
  if (down(v)) piece.out ? fold() : unfold();
  piece.sound();
  piece.OnClick = false;
}

// ---- kundak2: the front handle ----

eng::OpTable kundak2::MakeOps() {
  return {{"OnTouchDown", &kundak2::OnTouchDown},
          {"OnTouchUp", &kundak2::OnTouchUp},
          {"DodajBarut", &kundak2::DodajBarut}};
}

void kundak2::Start() {
  piece.take(*this);
  piece.out = false;
  piece.OnClick = false;
}

void kundak2::DodajBarut() {
  // Leaves OnClick as it was, unlike GunStock and the machine gun's version.
  if (piece.out)
    piece.move("handleAnimIn", 0, 1, 0.96f, false);
  else
    piece.move("handleAnimIn", 1, -1, 1.1f, true);
  piece.sound();
}

void kundak2::OnTouchDown() {
  if (piece.OnClick)
    DodajBarut();
  else
    piece.firstPressPos = eng::Input::pointerPosition();
}

void kundak2::OnTouchUp() {
  glm::vec2 v = piece.releaseSwipe();
  auto fold = [&] { piece.out ? piece.move("handleAnimIn", 0, 1, 0.96f, false) : piece.refuse(); };
  auto bringOut = [&] { piece.out ? piece.refuse() : piece.move("handleAnimIn", 1, -1, 1.1f, true); };
  if (right(v, 0.5f)) fold();
  if (left(v, 0.75f)) bringOut();
  if (down(v)) piece.out ? fold() : bringOut();
  piece.sound();
}

// ---- kundakMG: the machine gun's front handle ----

eng::OpTable kundakMG::MakeOps() {
  return {{"OnTouchDown", &kundakMG::OnTouchDown},
          {"OnTouchUp", &kundakMG::OnTouchUp},
          {"DodajBarut", &kundakMG::DodajBarut}};
}

void kundakMG::Start() {
  piece.take(*this);
  piece.out = false;
  piece.OnClick = false;
}

void kundakMG::DodajBarut() {
  // The clip runs the opposite way from kundak2: speed 1 brings this handle out and -1 folds it
  // in.
  if (piece.out)
    piece.move("handleAnimIn", 1, -1, 1.1f, false);
  else
    piece.move("handleAnimIn", 0, 1, 0.96f, true);
  piece.OnClick = true;
  piece.sound();
}

void kundakMG::OnTouchDown() {
  if (piece.OnClick)
    DodajBarut();
  else
    piece.firstPressPos = eng::Input::pointerPosition();
}

void kundakMG::OnTouchUp() {
  if (piece.OnClick) {
    piece.OnClick = false;
    return;
  }
  glm::vec2 v = piece.releaseSwipe();
  auto fold = [&] { piece.out ? piece.move("handleAnimIn", 1, -1, 0.96f, false) : piece.refuse(); };
  auto bringOut = [&] { piece.out ? piece.refuse() : piece.move("handleAnimIn", 0, 1, 1.1f, true); };
  if (right(v, 0.88f)) fold();
  if (left(v, 0.5f)) bringOut();
  // Down only brings the handle out here; with it already out, the swipe goes to refuse() instead
  // of folding.
  if (down(v)) bringOut();
  piece.sound();
  piece.OnClick = false;
}
