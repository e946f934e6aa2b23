// A loose cartridge of a weapon (a shotgun shell, a grenade, a flare): the
// player drags it into the weapon's loading zone, a trigger zone tagged
// "cev", or presses tool button 5 ("DodajMetak"). It goes in while the
// action is closed, the loading gate is open and the tube has room (one
// more with a shell chambered): the count grows by one, the cartridge's
// clip carries it in and its sound plays, and it comes back to its place
// for the next one. Refused, it sounds and goes back at once.
//
// Its running flag is the kit's, so that the revolver ejector can wait for
// a load; both flags are cleared when a loader is made, shown or put away.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shared_flags.h"

class DragObject : public eng::Component {
  ENG_COMPONENT(DragObject)
 public:
  // ---- process-wide ----
  static inline bool& animRun = mech::shared::loaderRunning;  // a cartridge is being loaded
  static inline bool prstDole = false;                        // a cartridge is dragged, or button 5 held

  // ---- set on the template ----
  float distance = 20;       // the dragged cartridge is held at distance − 1.5 in front of the camera
  bool FlarePistol = false;  // a loaded flare stays in the weapon
  bool leverAction = false;  // a load opens and closes the side gate "LoadingGate1"
  std::shared_ptr<eng::AudioClip> grenadeIn, PatronOff;

  // ---- state ----
  bool MousePress = false;  // dragged since the last load or refusal
  bool entered = false;     // over the loading zone

  // ---- steps and operations ----
  void OnTouchDrag();
  void OnTouchUp();
  void DodajMetak();
  void PrstGore() { prstDole = false; }
  void UbaciMetak();
  void NeIdeAnim();
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider&) override { entered = false; }

  void OnEnable() override;
  void Start() override;
  // A weapon left during a load or a drag must not hold up the next one.
  void OnDisable() override { animRun = prstDole = false; }
  void OnDestroy() override { animRun = prstDole = false; }
  static eng::OpTable MakeOps();

 private:
  bool accepts() const;
  bool leverGate() const;
  void unlimitedRule(const char* line);
  void refusal(int sounds);
  eng::Routine loadSound(double first, double last);
  eng::Routine comesBack();

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};
