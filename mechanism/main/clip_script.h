// The detachable magazine of the modular part set, on the weapon's "clip".
// Three positions, out, half inserted and seated, one step per gesture: a
// vertical swipe on it, tool button 4 ("SarzerF"), the magazine-button
// proxy ("SarzerF" then "CallMouseUp") or, half inserted, a shake of the
// phone. Seating fills the count, dropping keeps only a chambered round,
// and a drop is where the weapon asks for an interstitial after four
// magazines' worth of shots.
//
// The three position flags change at the end of the frame of the action, so
// every gesture of one frame sees the position the frame began with.
#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/phone_shake.h"

class shakeRotate;

class clip_script : public eng::Component {
  ENG_COMPONENT(clip_script)
 public:
  // ---- process-wide ----
  static inline bool clipDole = true;      // out
  static inline bool clipSredina = false;  // half inserted
  static inline bool clipGore = false;     // seated
  static inline bool prstDole = false;     // a finger is on the magazine

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> clip_in, clip_in_full, clip_out;
  bool ImaShake = false;    // seating needs a second action; shake hints
  bool clipButton = false;  // the release button "clip_button" with its clip "clipButAn"
  bool Transp = false;
  bool plocica = false;  // the weapon has a dust cover
  eng::Ref<eng::Object> metakSarzer;
  bool releaseBolt = false;
  eng::Ref<eng::Object> objToMove;
  bool naKlik = false;

  // ---- state ----
  bool shakeMoze = true;
  int brojac = 3;  // shake hints left
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};
  bool OnClick = false;
  bool dugmeKlik = false;

  // ---- steps and operations ----
  void OnTouchDown();
  void OnTouchUp() { CallMouseUp(); }
  void CallMouseUp();
  void SarzerF();
  void HapticsOn(int) {}
  void SarzerGoreDoPola();
  void SarzerDoKraja();
  void SarzerDole();
  void PozReklamu();
  void clip_r();
  void clip_l();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The haptic pulse the other parts send to "clip" (it does nothing).
  static constexpr std::string_view kHaptics = "HapticsOn";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

  static constexpr float kPhoneShake = 2.1f;
  static constexpr float kTabletShake = 1.1f;

 private:
  // The end-of-frame writes of the three position flags.
  void toOut();
  void toHalf();
  void toSeated();
  eng::Routine setFlag(bool* flag, bool value);
  eng::Routine PodigniSarzer();
  eng::Routine MagOn();
  eng::Routine ShakeOk();
  eng::Routine Shake();
  eng::Routine InstShakeAnim();
  eng::Routine DestroyShake();
  void unlimitedRule();
  void setCount(int n);
  bool handleStaysWhereReleased();
  bool clipButtonHere();

  mech::Lookups look_{this};
  mech::PhoneShake shake_{kPhoneShake};
  eng::Ref<shakeRotate> scripta_;
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::Animation> anim2_;
};
