// The trigger of the shotgun set, on the weapon's "trigger". Each frame it
// is held (its collider's hold step, or tool button 1) it does nothing while
// a finger is on the action, the safety or a loose shell, or the fire
// button is up, and is paced by `fireRate`. A pump gun keeps trying while
// held, so it fires again as soon as a button or a jerk has cycled the
// action; a semi-automatic one (`SemiAuto`) tries once a pull, the
// SPAS-type model (`spas`) only with the gate closed and the action fully
// forward. The first step of a pull follows its try with one dry click for
// every reason a shot cannot go off.
//
// A shot: the sound at a pitch drawn each time, the flash and smoke, the
// model's recoil on "MasterParent", the per-shot feedback, the count; after
// two tubes' worth of shots the last shell makes the barrel smoke.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/seen_rounds.h"

class shotguntrigger : public eng::Component {
  ENG_COMPONENT(shotguntrigger)
 public:
  // ---- process-wide ----
  static inline bool Shooted = false;  // a shot since the last back stroke: its hull is in the chamber
  static inline int P = 0;             // shots since the last advertisement
  static inline bool pressed = false;  // this pull has played its clip and clicks

  // ---- set on the template ----
  float fireRate = 0.12f;
  bool SemiAuto = false;
  bool spas = false;        // needs the gate closed and the action forward; starts with the gate closed
  bool Winchester = false;  // the lever-action model; starts with the gate open
  bool Oroz = false;        // while set, semi-automatic fire never goes off
  bool Transp = false;      // the tube's last shells are seen
  bool lockFree = false;    // no safety: enabling the trigger takes the safeties off
  std::shared_ptr<eng::AudioClip> GunShot, Locked, LockedReleased;

  // ---- state ----
  double nextFire = 0;
  bool opalio_single_ne_pucaj_vise = false;  // this pull has made its semi-automatic try
  bool opalio_cekaj = false;                 // a shot is being processed
  int bulFired = 0;                          // shots since the last barrel smoke

  // ---- steps and operations ----
  void OnTouchOver();  // the hold handler
  void OnTouchUp();    // the release handler
  void Pucaj();        // one try
  void BulletsOn() { tube_.showAll(true); }
  void BulletsOff() { tube_.showAll(false); }
  void trigger_back() { mech::playClip(anim_.get(), "trigger_back", 0, 3, true); }
  void trigger_fwd() { mech::playClip(anim_.get(), "trigger_back", 1, -2.5f, true); }
  void ShellsAnim() { mech::emit(caure_.get(), 1); }
  void BulletsAnim() { mech::emit(meci_.get(), 1); }

  void OnEnable() override;
  void Start() override;
  // A weapon left during a pull must not keep the next one's first clicks back.
  void OnDisable() override { pressed = false; }
  void OnDestroy() override { pressed = false; }
  static eng::OpTable MakeOps();

  // The recoil clip of the model on "MasterParent", and its speed.
  struct Recoil {
    const char* clip;
    float speed;
  };
  Recoil recoil() const;

 private:
  bool fires() const;
  void clicks();
  void placeRain();
  void decrement();
  eng::Routine dropHint();

  mech::Lookups look_{this};
  mech::SeenRounds tube_;
  eng::Ref<eng::Animation> anim_, recoil_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::ParticleSystem> caure_, meci_, smoke_;
};
