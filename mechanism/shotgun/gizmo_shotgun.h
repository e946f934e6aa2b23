// The action of the shotgun set, on the weapon's "rel_button": the pump of a
// pump gun (`sacmara`: dragged along the barrel, it stays where it is let
// go), the lever of a lever-action gun (`leverAction`: never dragged, its
// strokes are clips started by a swipe) or a handle that runs forward by
// itself when let go at the rear (neither flag). Also worked by tool button
// 2 ("ReloadBack" on press, "ReloadFwd" on release) and by a jerk of the
// phone, jerks making back and forward strokes in turn.
//
// A back stroke throws out what is in the chamber (the hull after a shot,
// or a live shell, which is lost) and, while shells remain, readies the
// next; a forward stroke closes the action. Zones along the travel are
// fractions of `XlockMax` (the rear limit, negative). The process-wide
// fields below are what the trigger and the loader read.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/phone_shake.h"
#include "weapon_kit/seen_rounds.h"

class shakeRotate;

class gizmoShotgun : public eng::Component {
  ENG_COMPONENT(gizmoShotgun)
 public:
  // ---- process-wide ----
  static inline bool desno = false;         // closed, handle forward: shells may be loaded
  static inline bool skrozDesno = false;    // the handle fully forward
  static inline bool MaxLeftPos = false;    // near the rear limit in this stroke
  static inline bool reloaded = false;      // back with shells; the action has not closed since
  static inline bool OnceReloaded = false;  // a live shell is chambered
  static inline bool isOn = false;          // the stroke's phase (kept from action to action)
  static inline bool prstDole = false;      // a finger is on the handle
  static inline int brojac = 2;             // shake-the-phone hints still to show

  // ---- set on the template ----
  float XlockMin = 0;
  float XlockMax = -0.6f;
  bool sacmara = false;            // a pump
  bool leverAction = false;        // a lever
  bool invert = false;             // the lever's swipe directions swapped
  bool vertical = false;           // with `invert` off the lever takes no swipe
  bool Transp = false;             // the tube's last shells are seen
  eng::Ref<eng::Object> metakCev;  // the shell seen in the chamber
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd, Bull_Fall, Shell_Fall;

  // ---- state ----
  bool shakeMoze = true;  // a jerk may start a stroke
  bool trzajOn = false;   // the stroke running was started by a jerk
  bool moved = false;     // the last scripted stroke went back
  bool L1 = true, L2 = false, L3 = false;
  bool metakOut = true;  // this stroke has emptied the chamber
  bool animRun = false;  // the chambered shell's clip has run in this stroke
  bool bioZvukLevo = false;
  bool done = false;  // the lever stands open
  glm::vec2 pressPoint{0.f};
  glm::vec3 screenPoint{0.f}, offset{0.f};

  // ---- steps and operations ----
  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();
  void SarzerReklama();  // the interstitial check
  // Button 2, and the strokes it and the jerks make.
  void ReloadBack();
  void ReloadFwd();
  void ReloadBackReflect();
  void ReloadFwdReflect();
  void SmokeCAnim() { mech::emit(smokeC_.get(), 18); }
  void BulletsAnim() { mech::emit(meci_.get(), 1); }
  void ShellsAnim() { mech::emit(caure_.get(), 1); }
  void cockHammer() {}

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }
  static eng::OpTable MakeOps();

 private:
  enum class Mode { Pump, Lever, SpringBack };
  Mode mode() const { return sacmara ? Mode::Pump : leverAction ? Mode::Lever : Mode::SpringBack; }
  float x() const { return gameObject().localPosition().x; }
  static int count();
  void jerk();
  void level(int l);
  void strokeVolume();
  void tiltOn(bool on);
  void showChambered(bool on) { mech::showSprite(metakCev.get(), on); }
  void rearLimit();
  void forwardLimit();
  void ejectLive();
  void leverSwipe();
  void decrement();
  eng::Routine jerkLockout();
  eng::Routine liveShellOut();
  eng::Routine shellFalls();
  eng::Routine hullOut();
  eng::Routine afterRelease();
  eng::Routine shakeHint();
  eng::Routine liveShellLater();
  eng::Routine setDone(bool value);
  eng::Routine dropStaleHint();

  mech::Lookups look_{this};
  mech::PhoneShake shake_{kJerk};
  mech::SeenRounds tube_;
  eng::Ref<shakeRotate> tilt_;
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::ParticleSystem> meci_, caure_, smokeC_;

  static constexpr float kJerk = 2.6f;
};
