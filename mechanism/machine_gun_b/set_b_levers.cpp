/*
 * Turns touches on the two selectors into the static flags that the set's triggers read. The
 * safety leaves the reading of a swipe to its base class, while the three-position selector
 * changes its own flags, then plays the move and ends the touch. For both levers a release counts
 * only if a touch on the lever began it.
 */
#include "mechanism/machine_gun_b/set_b_levers.h"

#include "engine/animator.h"

// ---- mg_swipeHoriz ----

eng::OpTable mg_swipeHoriz::MakeOps() {
  return {{"OnTouchDown", &mg_swipeHoriz::OnTouchDown},
          {"OnTouchUp", &mg_swipeHoriz::OnTouchUp},
          {"LockState", &mg_swipeHoriz::LockState},
          {"PrstGore", &mg_swipeHoriz::PrstGore}};
}

// Flags are static and outlive the weapon, so both levers' positions are written here, not just
// this one's.
void mg_swipeHoriz::Start() {
  if (lockFree) {
    locked = false;
    auto_ = true;
    kalasLock::locked = kalasLock::semi = false;
  } else {
    locked = true;
    auto_ = false;
    kalasLock::locked = true;
    kalasLock::semi = kalasLock::auto_ = false;
  }
  prstDole = done = false;
}

void mg_swipeHoriz::OnTouchUp() {
  // Only a touch on the lever is a swipe; button 3's release is not.
  bool touched = prstDole;
  prstDole = false;
  if (touched) classify(readSwipe());
}

// Acts only when `locked` and `done` differ. After a normal Start() they are true and false, so
// the first call runs leave().
void mg_swipeHoriz::LockState() {
  if (locked && !done)
    leave();
  else if (!locked && done)
    apply();
}

// ---- kalasLock ----

eng::OpTable kalasLock::MakeOps() {
  return {{"OnTouchDown", &kalasLock::OnTouchDown}, {"OnTouchUp", &kalasLock::OnTouchUp}};
}

void kalasLock::Start() {
  locked = true;
  semi = false;
  if (lockFree) {
    locked = false;
    auto_ = true;
  }
  down = prstDole = false;
  mg_swipeHoriz::locked = true;
}

void kalasLock::OnEnable() { zvuk_ = mech::quiet<eng::AudioSource>("lock"); }

void kalasLock::OnDisable() {
  Lever::OnDisable();
  down = false;
}

void kalasLock::OnTouchDown() {
  notePress();
  prstDole = true;
  down = true;
}

// Ends the touch: with `down` cleared, the remaining tests in OnTouchUp() fail, which limits a
// swipe to one position.
void kalasLock::step() {
  down = false;
  eng::Log::info("down = " + std::string(down ? "True" : "False"));
}

// Callers set the flags first, so the selector has changed even if no animator is found to show
// it.
void kalasLock::move(const char* state, const char* trace) {
  if (eng::Animator* a = look_.component<eng::Animator>("Kocnica")) {
    a->setSpeed(0.7f);
    a->play(state);
  }
  mech::oneShot(look_.need(zvuk_, "sound source on lock"), on);
  step();
  eng::Log::info(trace);
}

void kalasLock::refuse(const char* trace) {
  eng::Log::info(trace);
  mech::oneShot(look_.need(zvuk_, "sound source on lock"), off);
  step();
}

void kalasLock::OnTouchUp() {
  prstDole = false;
  if (!down) return;
  eng::Log::info(down ? "True" : "False");
  glm::vec2 v = readSwipe();
  if (mech::swipedUp(v, 0.5f)) {
    if (down && locked) refuse("up swipe");
    if (down && semi) {
      semi = false;
      auto_ = true;
      move("semi_auto", "semi_auto");
    }
    if (down && auto_) {
      auto_ = false;
      locked = true;
      move("auto_locked", "auto_locked");
    }
  }
  // The order of these tests relies on `down`. From safe, the first sets `auto_` and move() clears
  // `down`; otherwise the second would go straight on to semi-automatic and the third would
  // refuse.
  if (mech::swipedDown(v, 0.5f)) {
    if (down && locked) {
      locked = false;
      auto_ = true;
      move("locked_auto", "locked_auto");
    }
    if (down && auto_) {
      auto_ = false;
      semi = true;
      move("auto_semi", "auto_semi");
    }
    if (down && semi) refuse("swipe down");
  }
}
