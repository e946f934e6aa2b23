// The magazine of a control set: one touch takes it out when it is in and
// seats it when it is out, whatever the other parts do. The set's row says
// which handler (press or release) toggles it, its clips, its sounds, the
// release button beside it and how it tilts the weapon.
//
// Removal keeps only a chambered round in the count and is where the set
// paces interstitials: once the trigger has fired four magazines' worth
// since the last request, "_init" is asked for one. Seating fills the count
// to the capacity, or one more with a round chambered, and rocks the weapon
// back in a short routine.
//
// Hooks a set may give beside its rows: `magazineMade()` (creation),
// `keepsChamberedRound()` (removal: whether the chambered round stays in the
// count; default: a round is chambered), `magazineOut()` (after a removal).
#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/part_kit.h"
#include "weapon_sets/counter.h"
#include "weapon_sets/rows.h"

namespace sets {

template <class Self, class Set>
class Magazine : public eng::Component {
  static constexpr const MagazineRow& row = Set::magazine;

 public:
  static inline bool seated = false;  // the magazine is in
  static inline bool pDole = false;   // a finger is on it (read where the set names it)

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> clip_out, clip_in;  // removal and seating

  void Start() override {
    seated = pDole = false;
    if (row.creationAngle) shakeRotate::rotate = *row.creationAngle;
  }
  void OnTouchDown() {
    if (row.entry != Entry::Press) return;
    pDole = true;
    toggle();
  }
  void OnTouchUp() {
    if (row.entry == Entry::Release) {
      toggle();
      return;
    }
    pDole = false;
    if constexpr (row.buttonPullOff != nullptr)
      if (!seated) mech::playClip(buttonClips(), row.buttonPullOff);
  }

  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &Magazine::OnTouchDown}, {"OnTouchUp", &Magazine::OnTouchUp}};
  }
  static eng::OpUses MakeUses() { return {.messages = {{"_init", main_init::kSarzerReklama}}}; }

 private:
  void toggle() { seated ? remove() : seat(); }

  void remove() {
    seated = false;
    mech::playClip(clips(), row.removalClip);
    if constexpr (row.buttonPullUp != nullptr) mech::playClip(buttonClips(), row.buttonPullUp);
    mech::oneShot(source(), clip_out);
    if (row.removalSoundOnButton) mech::oneShot(buttonSource(), clip_out);
    tilt(row.removalTilt);
    paceAdvertisements();
    setCount(0);
    if (keepsChamberedRound()) setCount(1);
    if constexpr (requires { Set::magazineOut(); }) Set::magazineOut();
  }

  void seat() {
    seated = true;
    mech::playClip(clips(), row.seatingClip);
    if (row.seatSound == SeatSound::AtOnce) seatSound();
    StartRoutine("Shake", Shake());
    const int capacity = Set::Counter::max_bullets;
    if (Set::Counter::count == 0) setCount(capacity);
    if (Set::Counter::count == 1) setCount(capacity + 1);
  }

  eng::Routine Shake() {
    co_await eng::Seconds(row.firstWait);
    if (row.seatingTilt) {
      tilt(*row.seatingTilt);
      if (row.seatSound == SeatSound::AfterFirstWait) seatSound();
      co_await eng::Seconds(0.13);
    }
    tilt(kLevel);
    if (row.seatSound == SeatSound::AtEnd) seatSound();
  }

  void paceAdvertisements() {
    int& shots = Set::Trigger::P;
    if (shots < row.magazinesPerAd * Set::Counter::max_bullets) return;
    eng::SendMessage(eng::Find("_init"), main_init::kSarzerReklama, {}, eng::Receiver::Required);
    shots = 0;
  }

  static bool keepsChamberedRound() {
    if constexpr (requires { Set::keepsChamberedRound(); })
      return Set::keepsChamberedRound();
    else
      return Set::Slide::chambered;
  }

  void seatSound() {
    mech::oneShot(source(), clip_in);
    if (row.seatSoundOnButton) mech::oneShot(buttonSource(), clip_in);
  }

  void setCount(int n) {
    if (auto* counter = look_.component<typename Set::Counter>(Set::counter.object)) counter->set(n);
  }

  eng::Animation* clips() { return look_.component<eng::Animation>(row.object); }
  eng::AudioSource* source() { return look_.component<eng::AudioSource>(row.object); }
  // The release button's, for the sets that have one.
  eng::Animation* buttonClips() {
    if constexpr (row.button != nullptr) return look_.component<eng::Animation>(row.button);
    return nullptr;
  }
  eng::AudioSource* buttonSource() {
    if constexpr (row.button != nullptr) return look_.component<eng::AudioSource>(row.button);
    return nullptr;
  }

  mech::Lookups look_{this};
};

}  // namespace sets
