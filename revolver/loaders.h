// The tap loaders both revolver sets share: a round a tap loads one round
// (the controller chooses the chamber), a moon clip a tap fills an empty
// cylinder. Neither touches a chamber: each raises its request flag of the
// controller, shows its animated copy going in instead of its own sprite,
// and drops the flag when the copy's animation is over. Both load only
// while the set's latch is open, and refuse silently otherwise.
//
// Each loader derives from TapLoader<itself, controller> or MoonLoader<...>
// and gives:
//
//   static bool latchOpen();   the set's latch is open
//   static bool refusesMore(); the set's own further refusal
//   void started(), loaded();  (moon clip) as it starts, and once it is in
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "weapon_kit/part_kit.h"

namespace revolver {

// The weapon tips a degree as a round or a clip goes in, `after` seconds
// from now, and comes back 0.13 s later.
eng::Routine tiltAsItGoesIn(double after);

// A loader's animated copy, hidden at rest behind the loader's own sprite.
class LoaderBase : public eng::Component {
 protected:
  void takeAnimatedCopy(const eng::Ref<eng::Object>& copy) {
    anime = copy ? copy->GetComponent<eng::Animator>() : nullptr;
    mech::showSprite(copy.get(), false);
    mech::showSprite(&gameObject(), true);
  }
  // The copy going in, the own sprite hidden; and back.
  void showLoading(const eng::Ref<eng::Object>& copy, bool loading) {
    mech::showSprite(copy.get(), loading);
    mech::showSprite(&gameObject(), !loading);
  }

  eng::Ref<eng::Animator> anime;
};

template <class Self, class Controller>
class TapLoader : public LoaderBase {
 public:
  eng::Ref<eng::Object> metakobj;  // the round shown going in

  void OnTouchDown() {
    if (Controller::moontrig || Controller::metakint == Controller::bulletnumber || !Self::latchOpen() ||
        Self::refusesMore())
      return;
    Controller::metakplustrig = true;
    showLoading(metakobj, true);
    StopRoutine("metakwait");
    StartRoutine("metakwait", metakwait());
    mech::playState(anime.get(), "metakload");
  }
  void Start() override { takeAnimatedCopy(metakobj); }

 protected:
  static constexpr double kRoundIn = 1;

  eng::Routine metakwait() {
    co_await eng::Seconds(kRoundIn);
    showLoading(metakobj, false);
    mech::playState(anime.get(), "iddle");
    Controller::metakplustrig = false;
  }
};

template <class Self, class Controller>
class MoonLoader : public LoaderBase {
 public:
  eng::Ref<eng::Object> moonobj;  // the moon clip shown going in

  void OnTouchDown() {
    if (Controller::metakplustrig || !Self::latchOpen() || Controller::metakint > 0 || Self::refusesMore())
      return;
    showLoading(moonobj, true);
    Controller::moontrig = true;
    StartRoutine("moonwait", moonwait());
    Controller::metakint = Controller::bulletnumber;
    static_cast<Self&>(*this).started();
  }
  void Start() override { takeAnimatedCopy(moonobj); }

 protected:
  static constexpr double kClipIn = 0.99;

  eng::Routine moonwait() {
    mech::playState(anime.get(), "moonload");
    co_await eng::Seconds(kClipIn);
    mech::showSprite(moonobj.get(), false);
    mech::playState(anime.get(), "mooniddle");
    static_cast<Self&>(*this).loaded();
    Controller::moontrig = false;
    mech::showSprite(&gameObject(), true);
  }
};

}  // namespace revolver
