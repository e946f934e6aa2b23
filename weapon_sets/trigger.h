// The trigger of a control set, on its trigger object. Its hold handler (the
// trigger's collider held, or tool button 1) opens a fire-rate gate; on a
// press's first frame it plays a dry click for every firing condition not
// met, then asks for the shot routine `Pucaj` once a press (single shots)
// or at every opening of the gate (automatic). The shot plays the muzzle
// effect, calls the per-shot feedback, sounds, throws out a case, recoils
// "MasterParent", cycles the slide and the hammer, counts the shot towards
// the next interstitial and takes one round off the count. The set's row
// gives every difference: its clips, sounds, timings and which conditions
// it clicks for.
//
// Its flags are what the other parts read: `P` (shots since the last
// interstitial request, reset by the magazine), `pressed` (the press's
// first frame is done) and the per-press flag `perPress`. A set may hook
// `fingerOnParts()` (the trigger waits while it holds), `canFire()` (a
// further shot condition), `silenced()` (muzzle, sound and smoke).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/main_init.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shot_feedback.h"
#include "weapon_sets/counter.h"
#include "weapon_sets/hammer.h"
#include "weapon_sets/safety.h"
#include "weapon_sets/slide.h"

namespace sets {

// What a trigger press does (Table of the firing decisions).
enum class FireMode {
  Pistol,     // one shot a press, the per-press flag set by the shot itself
  Automatic,  // a shot at each opening of the gate
  Selector,   // single shots or automatic, as the selector stands
};

// A firing condition the first frame clicks for when it is not met.
enum class DryClick { NoRound, Safety, NoMagazine, Empty, CoverClosed };

struct Recoil {
  const char* back;  // on "MasterParent", from time 0
  float speed;
  double wait;
  const char* forward = nullptr;  // else the back clip played back from its end
  float returnSpeed = -1;
};

// Two clips on one object, the second started as the first ends.
struct ClipPair {
  ClipPlay first{};
  ClipPlay then{};
};

struct TriggerRow {
  const char* object;
  const char* tag = nullptr;  // the trigger object also carries this tag
  FireMode mode = FireMode::Automatic;
  bool firstModeAutomatic = false;  // selectors: the first mode is automatic
  float fireRate = 2.1f;            // when the template sets none
  // The first frame: its dry clicks in order, the pull clip played once
  // (before or after a cocked hammer falls) or with each click.
  std::array<DryClick, 5> clicks{};
  int clickCount = 4;
  bool pullOnce = true;
  bool pullAfterHammer = false;
  bool pullWithEachClick = false;
  // The shot: the pull clip also when the routine is called; where the shot
  // sounds (the trigger's own source, or another object's clip); the slide
  // per shot, two clips started one after the other; the release clip.
  const char* pullClip = nullptr;
  bool pullOnEveryCall = false;
  const char* shotSource = nullptr;  // an object whose own clip is the shot
  std::array<ClipPair, 2> cycle{};
  bool locksBackOnLastRound = false;  // pistols: the first cycle clip from 0 at speed 4
  const char* releaseClip = nullptr;
  // Sources set up at creation and at the shot.
  std::optional<float> ownPitch = std::nullopt, ownVolume = std::nullopt, shotSourcePitch = std::nullopt;
  std::optional<float> volumeOnCall = std::nullopt, volumeAtShot = std::nullopt;
  // After the shot.
  Recoil recoil{};
  ClipPlay recoilAlso{};  // played when the recoil returns
  bool caseSprite = true;
  double caseWait = 0.01;
  ClipPlay slideReturns{};  // if rounds remain, after the case wait
  std::optional<double> boltReturn = std::nullopt;
  bool boltReturnIfRoundsRemain = false;
  std::optional<float> boltReturnVolume = std::nullopt;
  double shellsWait = 1;
  int smokeAfter = 0;  // shots between two puffs of smoke on a last round; 0: none
  // Enabling also forgets a press that was under way.
  bool forgetsPressOnEnable = false;
};

template <class Self, class Set>
class Trigger : public eng::Component {
  static constexpr const TriggerRow& row = Set::trigger;

 public:
  static inline int P = 0;             // shots since the last interstitial request
  static inline bool pressed = false;  // the current press has had its first frame
  static inline bool perPress = false;

  // ---- set on the template ----
  float fireRate = row.fireRate;
  std::shared_ptr<eng::AudioClip> GunShot, Silenced_Shot, Shells_falls, Locked, rel_fwd;

  // ---- state ----
  double nextFire = 0;
  bool opalio_cekaj = false;                 // the shot routine is running
  bool opalio_single_ne_pucaj_vise = false;  // this press's one single shot was asked for
  int bFired = 0;                            // shots since the last puff of smoke

  void OnEnable() override {
    perPress = false;
    if (row.forgetsPressOnEnable) pressed = false;
    bta_ = mech::quiet<eng::Animation>("MasterParent");
    CauraEff_ = eng::Find("Caure");
    DummyShell_ = eng::Find("CauraCev");
    if (row.caseSprite) mech::showSprite(DummyShell_.get(), false);
    AudioPitch_ = gameObject().GetComponent<eng::AudioSource>();
    if constexpr (row.shotSource != nullptr) teloSnd_ = mech::quiet<eng::AudioSource>(row.shotSource);
  }
  void Start() override {
    P = bFired = 0;
    if (row.ownPitch) mech::setPitch(AudioPitch_.get(), *row.ownPitch);
    if (row.ownVolume) mech::setVolume(AudioPitch_.get(), *row.ownVolume);
    if (row.shotSourcePitch) mech::setPitch(teloSnd_.get(), *row.shotSourcePitch);
  }

  // The hold handler.
  void OnTouchOver() {
    if constexpr (requires { Set::fingerOnParts(); })
      if (Set::fingerOnParts()) return;
    if (!eng::Input::buttonHeld("Fire1")) return;
    const double now = eng::Time::time();
    if (now <= nextFire) return;
    nextFire = now + fireRate;
    if (!pressed) {
      pressed = true;
      firstFrame();
    }
    if (wantsShot()) Pucaj();
  }
  // The release handler.
  void OnTouchUp() {
    pressed = false;
    const bool pistol = row.mode == FireMode::Pistol;
    mech::showSprite(eng::Find("BulletSprite"), count() > 0 && (!pistol || Set::Slide::chambered));
    playOwn(row.releaseClip);
    perPress = opalio_single_ne_pucaj_vise = false;
  }

  void Pucaj() {
    if (opalio_cekaj) return;
    opalio_cekaj = true;
    if (row.volumeOnCall) mech::setVolume(AudioPitch_.get(), *row.volumeOnCall);
    if (row.pullOnEveryCall) playOwn(row.pullClip);
    if (!canFire()) {
      opalio_cekaj = false;
      return;
    }
    mech::playParticles(look_.child(gameObject().parent(), silenced() ? "eff_pucaj_2" : "eff_pucaj"));
    mech::shotFeedback();
    if (row.mode == FireMode::Pistol) perPress = true;
    mech::showSprite(eng::Find("BulletSprite"), false);
    ++P;
    if (row.caseSprite) mech::showSprite(DummyShell_.get(), true);
    smoke();
    playOwn(row.pullClip);
    shotSound();
    StartRoutine("Shells", Shells());
    StartRoutine("WaitAnim", WaitAnim());
    StartRoutine("WaitCaure", WaitCaure());
    cycleSlide();
    if constexpr (requires { Set::hammer; }) {
      sendToHammer<Set>(kHammerFall);
      sendToHammer<Set>(kHammerBack);
      Set::Hammer::cocked = true;
    }
    if (auto* counter = look_.component<typename Set::Counter>(Set::counter.object)) counter->dec();
    opalio_cekaj = false;
  }
  void ShellsAnim() { mech::emit(CauraEff_.get(), 1); }

  static eng::OpTable MakeOps() {
    return {{"OnTouchOver", &Trigger::OnTouchOver},
            {"OnTouchUp", &Trigger::OnTouchUp},
            {"Pucaj", &Trigger::Pucaj},
            {"ShellsAnim", &Trigger::ShellsAnim}};
  }
  static eng::OpUses MakeUses() {
    if constexpr (requires { Set::hammer; })
      return {.messages = {{Set::hammer.object, kHammerBack}, {Set::hammer.object, kHammerFall}}};
    else
      return {};
  }

 private:
  using Safety = typename Set::Safety;
  static int count() { return Set::Counter::count; }
  static bool safe() {
    if constexpr (std::is_same_v<Safety, NoSafety>)
      return false;
    else
      return sets::Safety<Safety, Set>::locked;
  }
  static bool silenced() {
    if constexpr (requires { Set::silenced(); })
      return Set::silenced();
    else
      return false;
  }

  // ---- the first frame ----
  bool unmet(DryClick c) const {
    switch (c) {
      case DryClick::NoRound:
        return !Set::Slide::chambered;
      case DryClick::Safety:
        return safe();
      case DryClick::NoMagazine:
        return !Set::Magazine::seated;
      case DryClick::Empty:
        return count() == 0;
      case DryClick::CoverClosed:
        if constexpr (requires { Set::coverOpen(); }) return !Set::coverOpen();
        return false;
    }
    return false;
  }
  void firstFrame() {
    if (row.pullOnce && !row.pullAfterHammer) playOwn(row.pullClip);
    if constexpr (requires { Set::hammer; }) {
      if (Set::Hammer::cocked && !Set::Slide::back) {
        sendToHammer<Set>(kHammerFall);
        Set::Hammer::cocked = false;
      }
    }
    if (row.pullOnce && row.pullAfterHammer) playOwn(row.pullClip);
    for (int k = 0; k < row.clickCount; ++k) {
      if (!unmet(row.clicks[static_cast<size_t>(k)])) continue;
      mech::oneShot(look_.need(AudioPitch_, "sound source on the trigger"), Locked);
      if (row.pullWithEachClick) playOwn(row.pullClip);
    }
  }

  // ---- the firing decision ----
  bool wantsShot() {
    switch (row.mode) {
      case FireMode::Pistol:
        return !(main_init::_unlimitAmmo && !Set::Magazine::seated);
      case FireMode::Automatic:
        return true;
      case FireMode::Selector:
        break;
    }
    if constexpr (requires { Safety::first; }) {
      const bool automatic = row.firstModeAutomatic ? Safety::first || Safety::round : Safety::second;
      const bool single = row.firstModeAutomatic ? Safety::second : Safety::first || Safety::round;
      if (automatic) return true;
      if (!single || opalio_single_ne_pucaj_vise) return false;
      opalio_single_ne_pucaj_vise = true;
      return true;
    }
    return false;
  }
  bool canFire() const {
    if (safe() || !Set::Slide::chambered || count() <= 0) return false;
    if (row.mode == FireMode::Pistol && perPress) return false;
    if constexpr (requires { Set::canFire(); }) return Set::canFire();
    return true;
  }

  // ---- the shot ----
  void smoke() {
    if (row.smokeAfter == 0) return;
    ++bFired;
    if (count() != 1 || bFired < row.smokeAfter || silenced()) return;
    mech::playParticles(look_.child(gameObject().parent(), "SmokeF"));
    bFired = 0;
  }
  void shotSound() {
    if (row.volumeAtShot) mech::setVolume(AudioPitch_.get(), *row.volumeAtShot);
    if constexpr (row.shotSource != nullptr) {
      if (eng::AudioSource* s = look_.need(teloSnd_, std::string("sound source on ") + row.shotSource))
        s->play();
      return;
    }
    mech::oneShot(look_.need(AudioPitch_, "sound source on the trigger"),
                  silenced() ? Silenced_Shot : GunShot);
  }
  // A pistol's last round leaves its slide locked back.
  void cycleSlide() {
    const bool lastRound = row.locksBackOnLastRound && count() == 1;
    for (size_t k = 0; k < row.cycle.size(); ++k) {
      ClipPair pair = row.cycle[k];
      if (!pair.first.clip) continue;
      if (k == 0 && lastRound) {
        pair.first.from = 0;
        pair.first.speed = 4;
      }
      play(look_, pair.first);
      if (pair.then.clip) StartRoutine("Cycle", thenPlay(pair.first, pair.then));
    }
    if (lastRound) Set::Slide::back = true;
  }
  // The second clip starts as the first ends.
  eng::Routine thenPlay(ClipPlay first, ClipPlay second) {
    auto* a = look_.component<eng::Animation>(first.object);
    eng::AnimationState* s = a ? a->state(first.clip) : nullptr;
    if (s) co_await eng::Seconds(s->length() / std::max(0.01f, std::abs(first.speed)));
    play(look_, second);
  }

  eng::Routine Shells() {
    co_await eng::Seconds(row.shellsWait);
    mech::oneShot(AudioPitch_.get(), Shells_falls);
  }
  eng::Routine WaitAnim() {
    const Recoil& r = row.recoil;
    eng::Animation* a = look_.need(bta_, "clip player on MasterParent");
    mech::playClip(a, r.back, 0, r.speed);
    co_await eng::Seconds(r.wait);
    if constexpr (row.recoil.forward != nullptr)
      mech::playClip(a, r.forward);
    else
      mech::playClip(a, r.back, 1, r.returnSpeed);
    play(look_, row.recoilAlso);
  }
  eng::Routine WaitCaure() {
    co_await eng::Seconds(row.caseWait);
    if (row.caseSprite) mech::showSprite(DummyShell_.get(), false);
    ShellsAnim();
    const bool roundsRemain = count() > 0;
    if (roundsRemain) play(look_, row.slideReturns);
    if (!row.boltReturn || (row.boltReturnIfRoundsRemain && !roundsRemain)) co_return;
    co_await eng::Seconds(*row.boltReturn);
    if (row.boltReturnVolume) mech::setVolume(AudioPitch_.get(), *row.boltReturnVolume);
    mech::oneShot(AudioPitch_.get(), rel_fwd);
  }

  void playOwn(const char* clip) {
    if (clip) mech::playClip(look_.component<eng::Animation>(row.object), clip);
  }

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> bta_;
  eng::Ref<eng::Object> CauraEff_, DummyShell_;
  eng::Ref<eng::AudioSource> AudioPitch_, teloSnd_;
};

}  // namespace sets
