// The trigger of the simplified revolver set: a pull swings the hammer back,
// raises the controller's fire request 0.09 s later and turns the cylinder
// one chamber unless the hammer was cocked by hand. A touch pulls at once;
// tool button 1 pulls through the hold path; the on-screen fire button
// (`TrigerRevolverGUI`) pulls whatever else is being touched.
#pragma once

#include "engine/audio.h"
#include "revolver/trigger_pull.h"
#include "weapon_kit/part_kit.h"

class trigerscriptVexa : public revolver::RevolverTrigger<trigerscriptVexa> {
  ENG_COMPONENT(trigerscriptVexa)
 public:
  // ---- set on the template ----
  eng::Ref<eng::AudioSource> TrigerAudio;

  // ---- operations ----
  void OnTouchDown() { Pucaj(); }
  void OnTouchUp();
  void Pucaj();
  void TrigerRevolverGUI() { StartRoutine("trigWait", trigWait()); }

  static bool fingerOnPart();

  void Start() override { takeTriggerAnimator(); }
  static eng::OpTable MakeOps();

  static constexpr const char* kFireButton = "TrigerRevolverGUI";

 private:
  eng::Routine pullSequence();
  eng::Routine trigWait();
};
