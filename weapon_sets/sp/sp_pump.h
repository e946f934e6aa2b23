// The pump shotgun's pump: the hand-worked action worked by a touch, by tool
// button 2 ("ReloadBack"; its release does nothing) and by a jerk of the
// phone, jerks at most one stroke in 0.275 s. The first stroke after the
// tenth shot since the last request asks for an interstitial. It also shows
// the shake-the-phone hint after each of the first two loads of a showing.
//
// The left part of the pump only plays its clips under the finger.
#pragma once

#include "weapon_kit/phone_shake.h"
#include "weapon_sets/manual_action.h"
#include "weapon_sets/sets.h"

class sp_reload_right_script : public sets::ManualAction<sp_reload_right_script, sets::sp> {
  ENG_COMPONENT(sp_reload_right_script)
  using Base = sets::ManualAction<sp_reload_right_script, sets::sp>;

 public:
  static inline bool& reload_part_back_sp = back;
  static inline bool& sp_OnceReloaded = chambered;
  static inline int brojac = 0;  // shake hints still to show

  std::shared_ptr<eng::AudioClip>& Shells_falls = caseFalls;
  std::shared_ptr<eng::AudioClip>& Bullets_Falls = roundFalls;
  float shakeDetectionThreshold = 3.0f;  // the square of a jerk's distance from the filtered reading
  bool shakeMoze = true;                 // a jerk may work the pump

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void ReloadBack() { stroke(); }
  void ReloadFwd() {}
  // The hint shortly after a load.
  void hintAfterLoad() { StartRoutine("ShakeHint", ShakeHint()); }

  void strokeBegins();
  void forwardDone();
  void backDone();

  static eng::OpTable MakeOps();

 private:
  eng::Routine ShakeLockout();
  eng::Routine ShakeHint();
  eng::Routine DropHint();

  mech::PhoneShake shake_{shakeDetectionThreshold};
};

class sp_reload_left_script : public eng::Component {
  ENG_COMPONENT(sp_reload_left_script)
 public:
  static constexpr const char* kObject = "sp_010_reload_part_left";
  void OnTouchDown();
  void OnTouchUp();
  static eng::OpTable MakeOps();

 private:
  mech::Lookups look_{this};
};
