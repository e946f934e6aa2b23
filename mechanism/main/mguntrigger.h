// The universal trigger of the modular part set, on the weapon's "trigger".
//
// Each frame the trigger is held (its collider's hold step, or tool button
// 1) it decides whether a shot may start, paced by `fireRate`; the shot
// sequence works the hammer, fires (sound, flash, smoke, the model's recoil
// clip on "MasterParent", the case, the per-shot feedback, the count),
// cycles the slide and holds it back after the last round, and keeps the
// rounds of a transparent magazine in view.
//
// Its process-wide fields are what the other parts of the set read: the
// slide held back after the last round, the shots since the last
// advertisement check, the slide's held-back position.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class shakeRotate;

class mguntrigger : public eng::Component {
  ENG_COMPONENT(mguntrigger)
 public:
  // ---- process-wide, reset when a trigger is made ----
  static inline bool zadnjiMetak = false;  // the slide is held back after the last round
  static inline int P = 0;                 // shots since the last advertisement check
  static inline glm::vec3 BoltPos{0.f};    // the slide's held-back local position
  static inline bool pucao = false;        // a shot was fired (the bolt-action handle clears it)
  static inline bool gasiti = false;       // the next magazine-display update also turns the spring
  static inline bool pressed = false;      // the current hold has had its first step

  // ---- set on the template ----
  float fireRate = 0.12f;
  // Model flags: the first set one, in this order, chooses the recoil clip.
  bool Bereta = false, Awp = false, HandGun = false, Webley = false, LWRC = false, m16 = false, Uzi = false,
       Glock = false, Desert = false, MK2 = false, xm8 = false, ak47 = false, HK417 = false, T21 = false,
       AA12 = false, Assault = false, Hekler = false, M4Spectre = false, mac10 = false, MP7 = false,
       stechkin = false, M07 = false, pap = false, M05 = false, EZ9 = false;
  bool M1911 = false;  // the hammer starts cocked; a refused shot leaves it cocked
  // Behaviour flags.
  bool Pistol = false, fullAuto = false, Pojedinacna = false, ak47_lock = false, BoltBack = false,
       panelAnim = false, slideRelease = false, Oroz = false, doubleAction = false, doubleActionOnly = false,
       Transp = false, SndEfekti = false, MuzzleEff = false, lockFree = false, OrozFree = false;
  std::shared_ptr<eng::AudioClip> GunShot, SupressedShot, boltCatch, Shells_falls, Locked, LockedReleased;
  eng::Ref<eng::Object> objToMove;             // the slide put at BoltPos when it locks back
  eng::Ref<eng::Object> MetakSarzer;           // the magazine's top round, hidden by the last shot
  std::vector<eng::Ref<eng::Object>> MeciOff;  // shown by BulletsOn, hidden by BulletsOff

  // ---- state ----
  double nextFire = 0;
  bool opalio_cekaj = false;                 // a shot is being processed
  bool opalio_single_ne_pucaj_vise = false;  // the single-shot latch
  bool prstDole = false;                     // the finger just came down: the trigger clips play
  bool pozZvukCaure = true;
  bool rafal3 = false;
  int bulFired = 0;  // shots since creation or the last barrel smoke

  // ---- steps and operations ----
  void OnTouchOver();  // the hold handler
  void OnTouchUp();    // the release handler
  void Pucaj();        // one shot
  void triggerDoPola() { playTrigger("triggerDoPola"); }
  void triggerOdPola() { playTrigger("triggerOdPola"); }
  void triggerOdPolaDoKraja() { playTrigger("triggerOdPolaDoKraja"); }
  void triggerCeo() { playTrigger("trigger_back"); }
  void GasiMetkove();  // the magazine-display update
  void BulletsOn();
  void BulletsOff();
  void BulletsAnim() { mech::emit(metakEff_.get(), 1); }
  void HapticsOn(int) {}
  void rafal2();
  void rafal13();

  // The recoil clip of the model and its speed (the silencer chooses the
  // assault rifle's clip).
  struct Recoil {
    const char* clip;
    float speed;
  };
  Recoil recoil() const;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  // What the other parts send to "trigger".
  static constexpr std::string_view kHalfPull = "triggerDoPola", kHalfRelease = "triggerOdPola",
                                    kMagazineDisplay = "GasiMetkove", kRoundsShown = "BulletsOn",
                                    kRoundsHidden = "BulletsOff";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine PozPucanj();
  eng::Routine WaitShells();
  eng::Routine Shells();
  eng::Routine lastBullet();
  eng::Routine mixer();
  eng::Routine cockLater();
  eng::Routine burst(int shots);
  void playTrigger(const char* clip) { mech::playClip(anim_.get(), clip); }
  void startSequence();
  bool canFire() const;
  bool slideBack() const { return zadnjiMetak; }
  void dropHammerUnlessHeld();
  void lastRound(int countBefore);
  void barrelSmokeAndDisplay(int countBefore);
  void hammerFwd();
  bool stayWhereReleased() const;
  bool openPanelLever();
  void shotsCount();

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_, bta_, anim2_, relGOAn_, slideRelAnim_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::Animator> muzAn_, repetirAnimator_, orozAnimator_;
  eng::Ref<eng::ParticleSystem> cauraEff_, metakEff_, smokeEff_, smokeC_;
  eng::Ref<eng::Object> muzzle_, relGO_, cauraGO_, metakCev_, spring_;
  eng::Ref<eng::Object> bullets_;
  std::array<eng::Ref<eng::Object>, 30> metakIn_;
  eng::Ref<shakeRotate> tilt_;
};
