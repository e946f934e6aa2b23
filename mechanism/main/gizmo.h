// The slide, charging handle or bolt of the modular part set, on the
// weapon's "rel_button". Dragged along its local x between `XlockMax`
// (the rear limit, negative) and `XlockMin` (the rest), or worked by tool
// button 2 ("ReloadBack" on press, "ReloadFwd" on release). Pulling it back
// cocks a pistol's hammer, ejects a chambered round and arms the next one;
// closing it chambers. Zones along the travel are fractions of `XlockMax`.
//
// Its process-wide chamber flags are what the trigger needs before a shot.
#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shared_flags.h"
#include "weapon_kit/slide_handle.h"

class shakeRotate;

class gizmo : public mech::SlideHandle {
  ENG_COMPONENT(gizmo)
 public:
  // ---- process-wide ----
  static inline bool& OnceReloaded = mech::shared::handleChambered;  // a round is chambered
  static inline bool reloaded = false;    // back with rounds: the next close chambers
  static inline bool MaxLeftPos = false;  // past 90 % of the travel in this stroke
  static inline bool isOn = false;        // the rear-limit event is armed
  static inline bool prstDole = false;    // a finger is on the handle

  // ---- set on the template ----
  float XlockMin = 0;
  float XlockMax = -0.5f;
  eng::Ref<eng::Object> metakCev;     // the round seen in the chamber
  eng::Ref<eng::Object> MetakSarzer;  // a pistol magazine's top round
  bool pistol = false;
  bool sniper = false;
  bool NoBulletsOut = false;
  bool Transp = false;
  bool Indicator = false;
  bool pomeriPanel = false;
  eng::Ref<eng::Object> objToMove;
  bool pap_ps = false;  // blocked unless the selector is on semi or full automatic
  glm::vec2 helpPosition{0.f, 0.5f};
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd, Bull_Fall, Shell_Fall, SniperHandle, off;

  // ---- state ----
  float Skala = 1;
  bool stechkin = false;
  glm::vec3 screenPoint{0.f}, offset{0.f};
  float lockedYPosition = 0;
  bool L1 = true, L2 = false, L3 = false;
  bool metakOut = true;
  bool animRun = false;
  bool rotiran = false;
  bool zvukBio = false;
  bool NaKlik = false;

  // ---- steps and operations ----
  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();
  void ReloadBack();
  void ReloadFwd();
  void ReloadBackReflect();
  void ReloadFwdReflect();
  void HideIndicator();
  void ShowIndicator();
  void ZvukRepetira();
  void SmokeCAnim() { mech::emit(smokeC_.get(), 15); }
  void BulletsAnim() { mech::emit(metakEff_.get(), 1); }
  void ShellsAnim() { mech::emit(cauraEff_.get(), 1); }
  void cockHammer();
  void HapticsOn(int) {}

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  // What the other parts send to "rel_button".
  static constexpr std::string_view kHideIndicator = "HideIndicator", kCycleSound = "ZvukRepetira",
                                    kForwardReflect = "ReloadFwdReflect";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine MetakCevRot();
  eng::Routine WaitReload();
  eng::Routine MeciAnim();
  eng::Routine CaureAnim();
  eng::Routine Bullets_Fall();
  eng::Routine SpustiRucku();
  eng::Routine NeedHelp();
  eng::Routine AfterInit();
  float x() const { return gameObject().localPosition().x; }
  bool blocked() const;
  void tilt(float angle, float rate);
  void tiltOn(bool on);
  void strokeVolume();
  void topRoundRule();
  void rearLimit();
  void forwardLimit();
  void slideStopDown();
  int count() const;
  void decrement();
  void showChambered(bool on) { mech::showSprite(metakCev.get(), on); }
  class mguntrigger* trigger();  // the universal trigger on "trigger", if any

  mech::Lookups look_{this};
  eng::Ref<shakeRotate> scripta_;
  eng::Ref<eng::Animator> repetA_;
  eng::Ref<eng::Animation> relAnim_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::SpriteRenderer> indicRenderer_;
  eng::Ref<eng::ParticleSystem> metakEff_, cauraEff_, smokeC_;
};
