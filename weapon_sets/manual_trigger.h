// The trigger of the hand-worked actions (the bolt-action sniper, the pump
// shotgun, the lever rifle): one shot a cycle of the action. Its hold
// handler opens the fire-rate gate; on a press's first frame it gives a dry
// click for each need of the set's row that is not met, then tries the shot
// at every opening of the gate. A shot leaves the chambered round fired
// until the action is worked again, so holding the trigger fires nothing
// more. The release plays its clip, and again where the row says.
//
// The tube-fed sets' triggers also lay the loose shell or cartridge beside
// the gun at their creation, and lay a new one whenever it has gone in.
//
// Its flags are what the other parts read: `P` (shots since the last
// interstitial request), `pressed`, `fired` (the chambered round has been
// fired and the action not yet worked) and `shooted` (the tube sets: what
// their counters' full rule reads).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shared_flags.h"
#include "weapon_kit/shot_feedback.h"
#include "weapon_sets/loose_round.h"
#include "weapon_sets/trigger.h"

namespace sets {

// What a shot needs, each a dry click when the first frame finds it unmet.
enum class Need {
  Nothing,
  Chambered,     // a round is chambered
  NotFired,      // and has not been fired
  MagazineIn,    // the magazine is seated
  Rounds,        // the count is 1 or more
  ActionClosed,  // the bolt, pump or lever is forward
  SafetyOff,
  GateClosed,  // the loading gate of the tube is closed
};
using Needs = std::array<Need, 6>;

struct ManualTriggerRow {
  const char* object;
  const char* pullClip;
  const char* releaseClip;
  Needs clicks{};        // the first frame's dry clicks
  Needs fires{};         // what the shot needs
  Needs releaseAgain{};  // the release clip plays once more when these are met
  Recoil recoil{};
  bool shotEmptiesChamber = true;
  // The pump: a shot lets the tube take a shell again and is remembered.
  bool shotMarksShooted = false;
  // The lever: a release over a chambered round is remembered.
  bool releaseMarksShooted = false;
};

template <class Self, class Set>
class ManualTrigger : public eng::Component {
  static constexpr const ManualTriggerRow& row = Set::trigger;

 public:
  static inline int P = 0;  // shots since the last interstitial request
  static inline bool pressed = false;
  static inline bool fired = false;
  static inline bool shooted = false;

  // ---- set on the template ----
  float fireRate = 0.15f;
  std::shared_ptr<eng::AudioClip> GunShot, Locked;
  std::string looseRound;  // the loose shell's or cartridge's template

  // ---- state ----
  double nextFire = 0;
  bool opalio_cekaj = false;  // the shot is under way

  void OnEnable() override {
    fired = shooted = opalio_cekaj = false;
    bta_ = mech::quiet<eng::Animation>("MasterParent");
  }
  void Start() override {
    P = 0;
    if constexpr (kLoose) placeLooseRound(Set::looseRound, looseRound);
  }
  // The check that a new loose round is needed matures every frame.
  void Update() override {
    if constexpr (kLoose) StartRoutine("LayAgain", LayAgain());
  }

  // The hold handler.
  void OnTouchOver() {
    if (!eng::Input::buttonHeld("Fire1")) return;
    const double now = eng::Time::time();
    if (now <= nextFire) return;
    nextFire = now + fireRate;
    if (!pressed) {
      pressed = true;
      for (Need n : row.clicks)
        if (!met(n)) dryClick();
    }
    Pucaj();
  }
  // The release handler.
  void OnTouchUp() {
    pressed = false;
    playOwn(row.releaseClip);
    if (!allMet(row.releaseAgain)) return;
    playOwn(row.releaseClip);
    if (row.releaseMarksShooted) shooted = true;
  }

  void Pucaj() {
    if (opalio_cekaj || !allMet(row.fires)) return;
    opalio_cekaj = true;
    playOwn(row.pullClip);
    mech::playParticles(look_.child(gameObject().parent(), "eff_pucaj"));
    mech::shotFeedback();
    fired = true;
    if (row.shotEmptiesChamber) Set::Slide::chambered = false;
    if constexpr (row.shotMarksShooted) {
      Set::Counter::full = false;
      shooted = true;
    }
    if (Set::Counter::count == 1) mech::showSprite(eng::Find("BulletSprite"), false);
    StartRoutine("WaitAnim", WaitAnim());
    ++P;
    if (auto* counter = look_.component<typename Set::Counter>(Set::counter.object)) counter->dec();
    mech::oneShot(source(), GunShot);
    opalio_cekaj = false;
  }

  static eng::OpTable MakeOps() {
    return {{"OnTouchOver", &ManualTrigger::OnTouchOver},
            {"OnTouchUp", &ManualTrigger::OnTouchUp},
            {"Pucaj", &ManualTrigger::Pucaj}};
  }

 private:
  static constexpr bool kLoose = requires { Set::looseRound; };

  static bool met(Need n) {
    switch (n) {
      case Need::Nothing:
        return true;
      case Need::Chambered:
        return Set::Slide::chambered;
      case Need::NotFired:
        return !fired;
      case Need::MagazineIn:
        if constexpr (requires { Set::Magazine::seated; }) return Set::Magazine::seated;
        return true;
      case Need::Rounds:
        return Set::Counter::count >= 1;
      case Need::ActionClosed:
        return !Set::Slide::back;
      case Need::SafetyOff:
        return !Set::Safety::locked;
      case Need::GateClosed:
        return mech::shared::gateClosed;
    }
    return true;
  }
  static bool allMet(const Needs& needs) {
    for (Need n : needs)
      if (!met(n)) return false;
    return true;
  }

  void dryClick() {
    playOwn(row.pullClip);
    mech::oneShot(source(), Locked);
  }
  void playOwn(const char* clip) { mech::playClip(look_.component<eng::Animation>(row.object), clip); }
  eng::AudioSource* source() { return look_.component<eng::AudioSource>(row.object); }

  eng::Routine WaitAnim() {
    eng::Animation* a = look_.need(bta_, "clip player on MasterParent");
    mech::playClip(a, row.recoil.back, 0, row.recoil.speed);
    co_await eng::Seconds(row.recoil.wait);
    mech::playClip(a, row.recoil.back, 1, row.recoil.returnSpeed);
  }
  eng::Routine LayAgain() {
    co_await eng::Seconds(Set::looseRound.recheck);
    if (!eng::Find(Set::looseRound.copy)) placeLooseRound(Set::looseRound, looseRound);
  }

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> bta_;
};

}  // namespace sets
