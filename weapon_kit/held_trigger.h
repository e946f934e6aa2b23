// The design the machine guns' triggers share (set A's belt trigger, set
// B's belt and box triggers), on the weapon's "trigger". Each frame it is
// held (its collider's hold step, or tool button 1) it does nothing while a
// finger is on another part of its set or the fire button is up; it is paced
// by `fireRate`; the first step of a hold plays "trigger_back" and one dry
// click for each firing condition its set finds unmet; then its set's fire
// mode decides: no shot, one shot a hold, or a shot every step. A shot is
// guarded against re-entry and happens only while the set allows it.
//
// The class gives, as hooks:
//   static bool fingerOnAPart()   a finger is on a part of the set
//   unmetConditions()             a range of bools, one dry click each set
//   FireMode fireMode()           what the selectors allow
//   bool mayFire()                the conditions of a shot
//   void shot()                   the shot itself
//   void released()               what else the release does (may be empty)
// and may set two traits: its dry clicks follow its try (so that a pull
// that fires also clicks for the chamber it has just emptied), and its
// release plays "trigger_idle" only after a hold's first step.
// Each class keeps its own process-wide `pressed` and `P`.
#pragma once

#include <array>
#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/main_init.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/round_counter.h"
#include "weapon_kit/shot_feedback.h"

namespace mech {

enum class FireMode { None, Single, Automatic };

// A recoil clip on "MasterParent" and its speed.
struct Recoil {
  const char* clip;
  float speed;
};

template <class Self, class Counter>
class HeldTrigger : public eng::Component {
 public:
  // ---- process-wide ----
  static inline bool pressed = false;  // the current hold has had its first step
  static inline int P = 0;             // shots since the last advertisement check

  // ---- set on the template ----
  float fireRate = 0.12f;
  std::shared_ptr<eng::AudioClip> GunShot, Shells_falls, Locked;

  // ---- state ----
  double nextFire = 0;
  bool opalio_cekaj = false;                 // a shot is being processed
  bool opalio_single_ne_pucaj_vise = false;  // the single-shot latch

  // ---- traits a class may set ----
  static constexpr bool kClicksAfterTheTry = false;
  static constexpr bool kIdleOnlyAfterAPull = false;

  // The hold handler: one step.
  void OnTouchOver() {
    if (Self::fingerOnAPart() || !eng::Input::buttonHeld("Fire1")) return;
    const double now = eng::Time::time();
    if (now <= nextFire) return;
    nextFire = now + fireRate;
    if (!Self::kClicksAfterTheTry) firstStep();
    tryToFire();
    if (Self::kClicksAfterTheTry) firstStep();
  }
  // The release handler.
  void OnTouchUp() {
    if (pressed || !Self::kIdleOnlyAfterAPull) playClip(anim_.get(), "trigger_idle");
    pressed = false;
    opalio_single_ne_pucaj_vise = false;
    self().released();
  }
  // The pull's clip and its dry clicks, once a hold.
  void firstStep() {
    if (pressed) return;
    pressed = true;
    playClip(anim_.get(), "trigger_back");
    for (bool unmet : self().unmetConditions())
      if (unmet) oneShot(aud_.get(), Locked);
  }
  // What the selectors allow: no shot, one a hold, or one every step.
  void tryToFire() {
    switch (self().fireMode()) {
      case FireMode::Single:
        if (opalio_single_ne_pucaj_vise) break;
        opalio_single_ne_pucaj_vise = true;
        Pucaj();
        break;
      case FireMode::Automatic:
        Pucaj();
        break;
      case FireMode::None:
        break;
    }
  }
  // One shot, when the set allows it.
  void Pucaj() {
    if (opalio_cekaj) return;
    opalio_cekaj = true;
    if (self().mayFire()) self().shot();
    opalio_cekaj = false;
  }
  void trigger_back() { playClip(anim_.get(), "trigger_back", 0, 3, true); }
  void trigger_fwd() { playClip(anim_.get(), "trigger_back", 1, -2.5f, true); }

  void OnEnable() override {
    anim_ = look_.template on<eng::Animation>(&gameObject(), "trigger");
    aud_ = look_.template on<eng::AudioSource>(&gameObject(), "trigger");
    bta_ = look_.template component<eng::Animation>("MasterParent");
    cauraGO_ = look_.object("Caura");
    counter_ = look_.template component<Counter>("gui_bullets");
  }
  void Start() override {
    main_init::ShowTipsOnStart = false;
    P = 0;
    opalio_cekaj = false;
    showSprite(cauraGO_.get(), false);
  }
  // A weapon left during a pull hears no release: the next one's first pull
  // must still play its clip and its dry clicks.
  void OnDisable() override { pressed = false; }
  void OnDestroy() override { pressed = false; }
  void released() {}

 protected:
  static int count() { return Counter::Bullets; }
  void decrement() {
    if (Counter* c = counter_.get())
      c->dec_bulets();
    else
      Counter::Bullets = decremented(Counter::Bullets);
  }
  // The flash at the muzzle, a child of the trigger's parent, as the smoke
  // of the barrel is.
  void playAtMuzzle(const char* effect) { playParticles(look_.child(gameObject().parent(), effect)); }
  // The cases heard falling a moment after the shot.
  void casesFall() { StartRoutine("Shells", Shells()); }
  void recoil(Recoil r, bool crossFade) {
    playClip(look_.need(bta_, "clip player on MasterParent"), r.clip, 0, r.speed, crossFade);
  }
  eng::AudioSource* sound() { return look_.need(aud_, "sound source on the trigger"); }
  Self& self() { return static_cast<Self&>(*this); }

  Lookups look_{this};
  eng::Ref<eng::Animation> anim_, bta_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::Object> cauraGO_;
  eng::Ref<Counter> counter_;

 private:
  eng::Routine Shells() {
    co_await eng::Seconds(0.8);
    oneShot(aud_.get(), Shells_falls);
  }
};

}  // namespace mech
