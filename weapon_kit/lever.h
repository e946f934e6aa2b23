// The safety and fire-selector levers of the part sets, worked by a swipe
// over "lock" and by tool button 3 ("LockState"). Each lever class derives
// from its own instance of these templates, so each keeps its own
// process-wide flags (its set's trigger reads them before every shot; a
// finger on the lever stops that trigger), while the code exists once:
//
//   Lever<Self>               the flags, the finger and the swipe's ends
//   SwipeLever<Self, traits>  the two-position lever on "lock": swipes read
//                             with the two-position rule, the clip
//                             "locked_auto" forward off safe and backward on
//                             safe, settling when its traits say
//   Selector<Self, traits, Hammer>  two or three positions (`threeStates`),
//                             with the universal trigger's hammer, the
//                             cover and the zoom move
//
// A class may hide the hooks `classify`, `beforeSettlingOnSafe`, `settled`,
// `moved`, `traceStep`, `threePositionStep` and `cover` (Selector) to differ.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/mirror.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/swipe.h"

namespace mech {

inline constexpr double kEndOfFrame = 0;

struct LeverTraits {
  float verticalBound;  // T of the vertical swipes
  double settle;        // seconds from a move to `done`, or kEndOfFrame
};

// Moves "MasterParent_drag" to the lever's zoom place after 0.15 s: the wide
// place on screens of aspect 1.55 or more.
eng::Routine moveOnZoom(Lookups& look, glm::vec3 wide, glm::vec3 narrow);

template <class Self>
class Lever : public eng::Component {
 public:
  static inline bool locked = false;    // safety on
  static inline bool auto_ = false;     // the firing position (semi-automatic on three positions)
  static inline bool prstDole = false;  // a finger is on the lever

  bool lockFree = false;  // starts in its firing position
  std::shared_ptr<eng::AudioClip> on, off;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  // A lever left while a finger is on it must not keep the next trigger from firing.
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }

 protected:
  void notePress() { firstPressPos = eng::Input::pointerPosition(); }
  glm::vec2 readSwipe() {
    secondPressPos = eng::Input::pointerPosition();
    currentSwipe = swipeVector(firstPressPos, secondPressPos);
    return currentSwipe;
  }
  Self& self() { return static_cast<Self&>(*this); }

  Lookups look_{this};
};

template <class Self, LeverTraits traits>
class SwipeLever : public Lever<Self> {
  using Base = Lever<Self>;

 public:
  using Base::auto_;
  using Base::locked;
  using Base::prstDole;

  static constexpr float kVerticalBound = traits.verticalBound;

  bool vertical = false;  // horizontal swipes do not count; `invert` keeps its value
  bool invert = false;    // swaps the directions; the opposite of the mirrored view unless vertical
  bool done = false;      // settled off safe (semi-automatic on three positions)
  bool OnClick = false;   // the touch began with button 3: its release reads no swipe

  // A press that follows a button press works the lever at once; otherwise
  // the press notes where the swipe began and the release reads it.
  void OnTouchDown() {
    if (OnClick)
      this->self().LockState();
    else
      this->notePress();
    prstDole = true;
  }
  void OnTouchUp() {
    prstDole = false;
    if (!OnClick) this->self().classify(this->readSwipe());
    OnClick = false;
  }

  void OnEnable() override {
    anim_ = quiet<eng::Animation>("lock");
    aud_ = quiet<eng::AudioSource>("lock");
    if (!vertical) invert = !mirror::mirorBool;
  }
  void Start() override { startFlags(); }

  // The moves of the two-position rule; both play `on`, a refusal `off`.
  void leave() { offSafe(this->on); }
  void apply() { onSafe(this->on); }
  void refuse() { refuseWith(this->off); }

  // ---- hooks ----
  void classify(glm::vec2 v) { twoPositionRule(this->self(), v, traits.verticalBound, !vertical); }
  void beforeSettlingOnSafe() {}
  void settled(bool) {}

 protected:
  void startFlags() {
    locked = !this->lockFree;
    auto_ = this->lockFree;
    prstDole = done = false;
  }
  // Off safe and on safe: the clip, the sound, the flags, then settling.
  void offSafe(const std::shared_ptr<eng::AudioClip>& sound) {
    playClip(clipPlayer(), "locked_auto", 0, 1, true);
    oneShot(soundSource(), sound);
    locked = false;
    auto_ = true;
    this->StartRoutine("DoneTrue", settle(true));
  }
  void onSafe(const std::shared_ptr<eng::AudioClip>& sound) {
    playClip(clipPlayer(), "locked_auto", 1, -1, true);
    oneShot(soundSource(), sound);
    locked = true;
    auto_ = false;
    this->StartRoutine("DoneFalse", settle(false));
  }
  void refuseWith(const std::shared_ptr<eng::AudioClip>& sound) { oneShot(soundSource(), sound); }
  eng::Animation* clipPlayer() { return this->look_.need(anim_, "clip player on lock"); }
  eng::AudioSource* soundSource() { return this->look_.need(aud_, "sound source on lock"); }

  eng::Routine settle(bool value) {
    if (!value) this->self().beforeSettlingOnSafe();
    if (traits.settle > kEndOfFrame)
      co_await eng::Seconds(traits.settle);
    else
      co_await eng::EndOfFrame();
    done = value;
    this->self().settled(value);
  }

  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};

// The steps of a selector whose trace lines differ by class.
enum class LeverStep {
  BeforeHammerTest,
  AfterHammerTest,
  AfterClip,
  LeftSafe,
  AppliedSafe,
  WentFull,
  ButtonRefused
};

// Hammer gives m1911() (the trigger's hammer starts cocked and, while down,
// holds the lever), holdsLever() and lowerForSafety(Lookups&) (applying a
// two-position safety lowers a cocked visible hammer).
template <class Self, LeverTraits traits, class Hammer>
class Selector : public SwipeLever<Self, traits> {
  using Base = SwipeLever<Self, traits>;

 public:
  using Base::auto_;
  using Base::done;
  using Base::locked;

  static inline bool fAutob = false;  // full automatic

  bool threeStates = false;  // safe, semi-automatic, full automatic
  bool xm8 = false;          // the three-position swipe order reversed
  bool openPanel = false;    // the lever also works the cover
  bool zoomLock = false;     // leaving the safety moves the weapon in the zoomed view
  glm::vec3 movePosOnZoom{0.f}, movePosOnZoom43{0.f};
  std::shared_ptr<eng::AudioClip> lockedsnd;  // the refusal

  void Start() override {
    this->startFlags();
    fAutob = this->lockFree;
    this->OnClick = false;
  }

  // ---- the moves ----
  void lockedOff() {
    trace(LeverStep::BeforeHammerTest);
    if (Hammer::holdsLever()) {
      refuse();
      return;
    }
    trace(LeverStep::AfterHammerTest);
    if (done) return;
    this->offSafe(this->off);
    trace(LeverStep::AfterClip);
    this->self().moved();
    if (openPanel) this->self().cover(true, true);
    if (zoomLock) this->StartRoutine("PromeniPos", moveOnZoom(this->look_, movePosOnZoom, movePosOnZoom43));
    trace(LeverStep::LeftSafe);
  }
  void LockedOn() {
    if (Hammer::holdsLever()) {
      refuse();
      return;
    }
    if (!done) return;
    this->onSafe(this->on);
    this->self().moved();
    if (openPanel) this->self().cover(false, true);
    trace(LeverStep::AppliedSafe);
  }
  // Semi-automatic to full by the button.
  void FullAuto() {
    if (Hammer::m1911() || !done) return;
    toFull();
    if (openPanel) this->self().cover(false, true);
    trace(LeverStep::WentFull);
  }
  void leave() { lockedOff(); }
  void apply() { LockedOn(); }
  void refuse() { this->refuseWith(lockedsnd); }
  void toFull() { firingMove("semi_auto", true); }
  void fullToSemi() { firingMove("fullauto_semi", false); }

  // ---- hooks ----
  void classify(glm::vec2 v) {
    if (threeStates)
      threePositionRule(this->self(), v, traits.verticalBound);
    else
      twoPositionRule(this->self(), v, traits.verticalBound, !this->vertical);
  }
  void beforeSettlingOnSafe() {
    if (!threeStates) Hammer::lowerForSafety(this->look_);
  }
  void settled(bool value) {
    if (openPanel) this->self().cover(value, false);
  }
  void moved() {}
  void traceStep(LeverStep) {}
  void threePositionStep(int /*swipe*/, int /*position*/, LeverMove) {}

 protected:
  // Between the two firing positions, with no hammer or settling condition;
  // full automatic settles as safe does, semi-automatic as off safe.
  void firingMove(const char* clip, bool full) {
    playClip(this->clipPlayer(), clip);
    oneShot(this->soundSource(), this->on);
    locked = false;
    fAutob = full;
    auto_ = !full;
    this->StartRoutine(full ? "DoneFalse" : "DoneTrue", this->settle(!full));
    this->self().moved();
  }
  // Button 3 on two positions: off safe or on safe, each with its
  // conditions, unless the hammer holds the lever.
  void buttonTwoPositions() {
    if (Hammer::holdsLever()) {
      trace(LeverStep::ButtonRefused);
      refuse();
    } else if (locked) {
      lockedOff();
    } else {
      LockedOn();
    }
  }

 private:
  void trace(LeverStep s) { this->self().traceStep(s); }
};

}  // namespace mech
