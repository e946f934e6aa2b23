// The safety of a control set: a 2-state safety (safe, fire) or a
// 4-position fire selector that each touch moves one step round locked,
// first mode, second mode, first mode again, locked. It switches when the
// touch ends, one step a touch, whatever the other parts do; its set's
// trigger reads the position from its flags.
//
// Every showing starts safe. The 2-state safety's fire flag is put down at
// creation only where the set's row says so; elsewhere it keeps its value,
// and the switch tests the safe flag first (the pump shotgun's: the fire
// flag first).
//
// A set may hook `safetySwitched(Self&)` (after the switch, its clip and
// sound).
#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_sets/rows.h"

namespace sets {

template <class Self, class Set>
class Safety : public eng::Component {
 protected:
  static constexpr const SafetyRow& row = Set::safety;

 public:
  static inline bool locked = true;  // safe: no trigger fires
  static inline bool pDole = false;  // a finger is on the lever (read where the set names it)

  std::shared_ptr<eng::AudioClip> cock;  // the switch's sound, set on the template

  void Start() override {
    locked = true;
    pDole = false;
    if (row.leverPitch) mech::setPitch(lever<eng::AudioSource>(), *row.leverPitch);
  }
  void OnTouchDown() { pDole = true; }

 protected:
  template <class T>
  T* lever() {
    if (!row.leverByTag) return look_.component<T>(row.lever);
    eng::Object* o = eng::FindWithTag(row.lever);
    if (!o) look_.missing(std::string("object tagged '") + row.lever + "'");
    return look_.on<T>(o, row.lever);
  }
  void switched(const char* clip) {
    mech::playClip(lever<eng::Animation>(), clip);
    mech::oneShot(lever<eng::AudioSource>(), cock);
    if constexpr (requires(Self & s) { Set::safetySwitched(s); })
      Set::safetySwitched(static_cast<Self&>(*this));
  }

  mech::Lookups look_{this};
};

// Safe or fire.
template <class Self, class Set>
class TwoStateSafety : public Safety<Self, Set> {
  using Base = Safety<Self, Set>;

 public:
  static inline bool fire = false;  // at fire: always the opposite of `locked` after a switch

  void Start() override {
    Base::Start();
    if (Base::row.resetsFire) fire = false;
  }
  void OnTouchUp() {
    Base::pDole = false;
    const bool toSafe = Base::row.testsFireFirst ? fire : !Base::locked && fire;
    if (toSafe) {
      fire = false;
      Base::locked = true;
      switchedLogged(Base::row.toSafe);
    } else if (Base::locked) {
      Base::locked = false;
      fire = true;
      switchedLogged(Base::row.toFire);
    }
  }
  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &TwoStateSafety::OnTouchDown}, {"OnTouchUp", &TwoStateSafety::OnTouchUp}};
  }

 private:
  void switchedLogged(const char* clip) {
    if (Base::row.testsFireFirst) eng::Log::info(clip);
    this->switched(clip);
  }
};

// Locked, first mode, second mode, first mode again (`round`), locked.
template <class Self, class Set>
class Selector : public Safety<Self, Set> {
  using Base = Safety<Self, Set>;

 public:
  static inline bool first = false;   // the first mode (the set names it semi or auto)
  static inline bool second = false;  // the second mode
  static inline bool round = false;   // the lever on its way back through the first mode

  void Start() override {
    Base::Start();
    first = second = round = false;
  }
  void OnTouchUp() {
    Base::pDole = false;
    const auto& steps = Base::row.steps;
    if (Base::locked) {
      step(Base::locked, first, steps[0]);
    } else if (first) {
      step(first, second, steps[1]);
    } else if (second) {
      step(second, round, steps[2]);
    } else if (round) {
      step(round, Base::locked, steps[3]);
    }
  }
  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &Selector::OnTouchDown}, {"OnTouchUp", &Selector::OnTouchUp}};
  }

 private:
  void step(bool& from, bool& to, const char* clip) {
    from = false;
    to = true;
    this->switched(clip);
  }
};

// A set without a safety: never safe.
struct NoSafety {
  static constexpr bool locked = false;
  static constexpr bool pDole = false;
};

}  // namespace sets
