// The cylinder latch both revolver sets share: a press (or tool button 3's
// "LockState") opens a closed cylinder and closes an open one, turning the
// cylinder back one chamber as it swings out (held at the first chamber)
// and on one as it swings in; while it is open the loaders may load, the
// ejector may empty and the trigger cannot fire.
//
// Each set's latch derives from CylinderLatch<itself, its controller> and
// gives:
//
//   void opening();   a press on the closed latch
//   void closing();   a press on the open latch
//   eng::Routine NeedHelp();   the hint hand shown as it opens
#pragma once

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "revolver/cylinder_angle.h"
#include "weapon_kit/part_kit.h"

namespace revolver {

template <class Self, class Controller>
class CylinderLatch : public eng::Component {
 public:
  // ---- process-wide, cleared when a latch is made ----
  static inline bool locktrig = false;  // open
  static inline bool prstDole = false;  // a finger is on the latch

  // ---- set on the template ----
  bool lockColt = false, lockSlide = false, lockRotate = false;  // the latch's kind
  eng::Ref<eng::AudioSource> BurenceOtv, BurenceZat;             // opening, closing
  eng::Ref<eng::Object> chamberObj;                              // the cylinder, its animator `anime`

  bool stopHelp = false;  // no more hints from this latch

  void OnTouchDown() { LockState(); }
  void LockState() {
    prstDole = true;
    if (locktrig)
      static_cast<Self&>(*this).closing();
    else
      static_cast<Self&>(*this).opening();
  }
  void OnTouchUp() { prstDole = false; }

 protected:
  static constexpr const char* kHintRoutine = "NeedHelp";

  // Animators and flags taken and cleared when the latch is made.
  void takeParts() {
    locktrig = prstDole = false;
    stopHelp = false;
    anime = chamberObj ? chamberObj->GetComponent<eng::Animator>() : nullptr;
    lockanime = gameObject().GetComponent<eng::Animator>();
  }
  void startOpening() {
    StartRoutine(kHintRoutine, static_cast<Self&>(*this).NeedHelp());
    play(BurenceOtv);
  }
  void startClosing() {
    StopRoutine(kHintRoutine);
    play(BurenceZat);
  }
  static void turnOpen() { Controller::metakid = angle::latchOpens(Controller::metakid); }
  static void turnClosed() { Controller::metakid = angle::forwardOneChamber(Controller::metakid); }
  static void play(const eng::Ref<eng::AudioSource>& s) {
    if (s) s->play();
  }
  void cylinderState(const char* state) { mech::playState(anime.get(), state); }
  void latchState(const char* state) { mech::playState(lockanime.get(), state); }

  eng::Ref<eng::Animator> anime, lockanime;
  eng::Ref<eng::Object> player;  // "EmptObj", where the hint hand is made
};

}  // namespace revolver
