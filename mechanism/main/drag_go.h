// The detachable silencer of the modular part set, on its model
// "as_006_silencer_1". Dragged onto the muzzle (a trigger zone tagged
// "cev") or sent by button 7 ("StaviKapislu"), a clip carries it there and
// screws it on; a tap on it, or button 7 again, takes it off. Its
// process-wide flag, set only at the end of a motion, tells the universal
// trigger that the silencer is fitted.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class dragGO : public eng::Component {
  ENG_COMPONENT(dragGO)
 public:
  static inline bool silencer_on = false;  // fitted
  static inline bool animRun = false;      // a fitting or removal motion runs

  float distance = 20;  // the dragged silencer is held at distance − 1.5 in front of the camera
  std::shared_ptr<eng::AudioClip> silencer, Locked;
  bool MousePress = false;  // dragged since the last fitting or refusal
  bool entered = false;     // over the muzzle

  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();
  void StaviKapislu();
  void UbaciMetak();
  void SkiniSilencer() { StartRoutine("SkiniSilencer", remove()); }
  void NeIdeAnim();
  void UnistiME() { eng::Destroy(object()); }
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  void Start() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine screwOn(double first);
  eng::Routine remove();
  void noteEntered();
  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};
