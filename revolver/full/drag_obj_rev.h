// The drag loaders of the full revolver set, on the cartridge "metakdummy"
// (one round) and the moon clip "Clip moon_0": picked up by a finger and
// dropped into the cylinder's zone (tagged "cev"), or loaded by tool
// buttons 5 and 6. An accepted load plays its animation and sound, tilts
// the weapon and raises the controller's request; a dragged one goes in
// quicker than a button's. A refused one sounds, goes back to rest and
// shows the hint hand.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class DragObjRev : public eng::Component {
  ENG_COMPONENT(DragObjRev)
 public:
  // ---- process-wide, shared by both loaders ----
  static inline bool prstDole = false;  // a finger or tool button 5 or 6 is on a loader
  static inline bool animRun = false;   // a load runs: no other starts, and the rod waits

  // ---- set on the template ----
  bool single = false, moon = false;  // the loader's kind: one round, or a moon clip
  bool singleShot = false;            // a single action, loaded at its gate
  float distance = 20;                // from the camera, before the drag offset
  std::shared_ptr<eng::AudioClip> pickingBullet, grenadeIn, PatronOff;  // picked up, seated, refused

  float OduzmiDistanceOnDrag = 3.4f;
  bool isDragged = false;  // dragged since the last load or refusal: the quick load
  bool entered = false;    // inside the cylinder's zone

  // ---- operations ----
  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();
  void DodajMetak();
  void DodajMoon();
  void PrstGore() { prstDole = false; }
  void IdleAnimMetak();
  void UbaciMetak();      // accept
  void BulletInBarrel();  // load
  void NeIdeAnim();       // refuse
  void zvukPatrona();

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider&) override { entered = false; }
  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

  // Names other parts send.
  static constexpr const char* kRound = "metakdummy";
  static constexpr const char* kClip = "Clip moon_0";
  static constexpr const char* kRefusedAtGate = "IdleAnimMetak";

 private:
  bool full() const;
  bool empty() const;
  void refuse(const char* log);
  void checkGate();
  void playIdle();
  void sound(const std::shared_ptr<eng::AudioClip>& clip, float pitch);
  eng::Routine ZvukOdmah();
  eng::Routine ZvukKasni();
  eng::Routine metakwait(bool dragged);
  eng::Routine moonwait(bool dragged);
  eng::Routine AnimatorOff(bool dragged);
  eng::Routine GrenadeSnd(bool dragged);

  mech::Lookups look_{this};
  eng::Ref<eng::AudioSource> grA;
  eng::Ref<eng::Object> MetakGO, MoonGO;
  eng::Ref<eng::Animation> metakAnim, moonAnim;
};
