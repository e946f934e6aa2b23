// The cylinder controller of the full revolver set, on "skripta": the
// chamber model of CylinderController with the single action's loading gate
// (the chamber at the gate is loaded or emptied one at a time), the shot
// with its pitch, muzzle effect and shake, the shots counted for the
// latch's advertisement, the hint hand and the view rig of the scene's rain
// effect objects.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/audio.h"
#include "revolver/cylinder_controller.h"

class guncontrol : public revolver::CylinderController<guncontrol> {
  ENG_COMPONENT(guncontrol)
 public:
  // ---- process-wide ----
  static inline int NoOfShots = 0;         // shots since creation or the last advertisement
  static inline bool prazniMetak = false;  // the next gate step ejects instead of loading
  static inline bool helpAnimRun = false;  // a hint hand has just been shown

  // ---- set on the template ----
  bool singleShot = false;  // single action: loading gate and half cock
  bool Python = false;      // the view rig's model
  eng::Ref<eng::AudioSource> moonpuni;
  std::shared_ptr<eng::AudioClip> PunMetak, PrazanMetak;  // a live round, a case falls out
  eng::Ref<eng::Object> GlavniGO;                         // plays "gunshake" at each shot
  // The hint hand: spawned under GO_To_Transform, moved to one of the points.
  eng::Ref<eng::Object> GO_To_Transform;
  glm::vec2 helpHammer{0.f}, helpBarrel{0.f}, helpGate{0.f}, helpBullet{0.f}, helpEmpty{0.f};

  // ---- operations ----
  void ugaoSingle();  // the gate step: acts on the chamber at the loading gate
  void ZvukPucnja();  // the shot's sound
  void flash();       // the shot's muzzle effect and shake
  void eff();         // the muzzle effect, as the trigger's receiver gives it
  void PozHelp();     // shows a hint hand pointing at what to work next
  void vibrate2() {}

  // ---- the set's hooks ----
  static bool latchOpen();
  void serveFire();
  void serveEject();
  void loadRound();
  bool singleAction() const { return singleShot; }
  void shot();
  void firedLive();
  bool clicksOnEmpty() const;
  eng::AudioSource* moonSound() { return moonpuni.get(); }
  static constexpr double kMoonWait = 0.1;
  static constexpr bool kEjectCounts = true;

  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

  // Names other parts send.
  static constexpr const char* kObject = "skripta";
  static constexpr const char* kHint = "PozHelp";

 private:
  eng::Routine emptywaitSingle();
  eng::Routine BulletFall();
  eng::Routine ShellFall();
  eng::Routine NeedHelp();
  eng::Routine BarrelRainPos();
  void ejectAtGate(int n);
  void placeRain(bool atCreation);

  mech::Lookups look_{this};
  eng::Ref<eng::AudioSource> mainAudio;
  eng::Ref<eng::Animator> helpSanim;
  eng::Ref<eng::Object> RainGO, BureRain;
};
