// The simplified magazine-weapon controller, on the weapon's body "Telo": the
// whole mechanism of a pistol-like weapon with a slide, an external hammer,
// a trigger, a safety that is also the fire selector (safe, semi-automatic,
// automatic with `rafal`) and a magazine release button. The parts carry no
// components of their own: a touch going down is cast from the camera into
// the weapon, and the part it meets first is worked by name. Tool buttons
// 1 to 4 work the trigger, the slide, the selector and the magazine.
//
// Its round count and magazine size are the kit's, so that the round counter
// `bulletsNo` (with `newWeapons`) shows them. A weapon starts empty, its
// magazine out, safe, its slide forward and its chamber empty.
#pragma once

#include <memory>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shared_flags.h"

class ControlVexa : public eng::Component {
  ENG_COMPONENT(ControlVexa)
 public:
  // ---- process-wide ----
  static inline int& brojmetkova = mech::shared::controllerRounds;  // rounds, a chambered one included
  static inline int& GuiNum = mech::shared::controllerMagazine;     // the magazine size shown
  static inline bool firstRecoil = true;   // the chamber is empty: the slide must be worked
  static inline bool repetirOn = false;    // the slide is back
  static inline bool kocnicaOn = true;     // safe
  static inline bool okidacOn = false;     // the slide's last movement belongs to a trigger pull
  static inline bool dugmeOn = false;      // the magazine is out
  static inline float rafalFloat = 0.15f;  // seconds between automatic shots

  // ---- set on the template ----
  int BulletNum = 15;        // the magazine's capacity
  bool rafal = false;        // the selector has an automatic position
  bool okidacSlide = false;  // the trigger plays "okidacSlide" rather than "okidac"
  eng::Ref<eng::Object> backTrig, okidac, kocnica, dugme;  // hammer, trigger, selector, magazine button
  eng::Ref<eng::Object> repetirObj, sarzer;                // the slide and the magazine
  eng::Ref<eng::Object> metakCev, cauraObj;                // the chambered round and the case in the port

  // ---- state ----
  bool btrigOn = false;  // the hammer is shown cocked
  int bulletfired = 0;
  bool rep = false;        // the slide was pulled back by hand: it closes at the next touch end
  bool rafalBo = false;    // on automatic
  bool rafalBool = false;  // automatic fire may go on
  int swtichKocnica = 1;   // 1 safe, 2 semi-automatic, 3 automatic
  bool canFire = true;
  int reklamaCount = 1;  // magazine presses counted for the advertisement
  int reklamaRate = 0;   // shots at the last counted press

  // ---- steps and operations ----
  void OnTouchOver();  // the hold handler: tool button 1, or a touch held on "Telo"
  void OnTouchUp();    // the release handler
  void ReloadBack();
  void ReloadFwd();
  void LockState() { kocnicaMode(); }
  void SarzerF() { StartRoutine("dugmeS", dugmeS()); }
  void repetirReflectionDOWN();
  void repetirReflection();
  void repetirReflectionUP() { mech::showSprite(metakCev.get(), false); }
  void OkidacGui() { Okidac(); }
  void okidacStopGui();
  void recoilBut() { StartRoutine("recoilWait", recoilWait()); }

  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();

  // What the slide handle sends to "Telo".
  static constexpr std::string_view kGrabbed = "repetirReflectionDOWN", kPulled = "repetirReflection",
                                    kLetGo = "repetirReflectionUP";

 private:
  void Okidac();
  void recoil();
  void kocnicaMode();
  void hammerTapped();
  void castTouch();
  void touchEnds();
  void throwOutChambered();
  void reklamaStart();
  void play(eng::AudioSource* s) const;
  bool slowMotion() const;
  eng::Routine pukniWait();
  eng::Routine shakeWait();
  eng::Routine shell();
  eng::Routine rafalControl();
  eng::Routine dugmeS();
  eng::Routine recoilWait();

  mech::Lookups look_{this};
  eng::Ref<eng::Animator> okidacA_, repetirA_, backtrigA_, kocnicaA_, sarzerA_, shake_;
  eng::Ref<eng::AudioSource> thisShoot_, triggerAudio_, lockAudio_, hammerAudio_, clipAudio_,
      slideStartAudio_, slideStopAudio_, shellFall_;
  eng::Ref<eng::ParticleSystem> sparks_, smoke_, caseOut_, roundOut_;
};
