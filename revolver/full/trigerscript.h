// The trigger of the full revolver set, on "trigger", and its muzzle-effect
// receiver. A pull (a touch, or tool button 1 held, paced by `fireRate`)
// runs a short sequence: in double action it first turns the cylinder one
// chamber unless the hammer is cocked, lets the hammer fall and raises the
// controller's fire request, which fires the chamber under the hammer or
// clicks. The controller answers each shot with "eff" to "trigger": the
// muzzle particles "eff_pucaj" beside the trigger and the per-shot feedback.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "revolver/trigger_pull.h"
#include "weapon_kit/part_kit.h"

namespace revolver {

// The muzzle particles beside the receiver and the per-shot feedback.
void muzzleEffect(eng::Component& receiver, mech::Lookups& look);

}  // namespace revolver

class trigerscript : public revolver::RevolverTrigger<trigerscript> {
  ENG_COMPONENT(trigerscript)
 public:
  // ---- process-wide ----
  static inline bool RecoilOn = false;  // the recoil of a pull: the 3D cylinder holds still

  // ---- set on the template ----
  eng::Ref<eng::AudioSource> TrigerAudioCock, TrigerAudioDryShot, TrigerAudioRelease;
  bool Colt = false, SingleShot = false;

  // ---- operations ----
  void OnTouchDown();  // the press: a pull, unless the 3D cylinder is touched
  void OnTouchUp();    // the trigger returns
  void Pucaj();        // the pull
  // The muzzle effect; a template whose trigger also carries SW_629_eff
  // leaves the shot to that one receiver, so a shot counts once.
  void eff();

  static bool fingerOnPart();

  void Start() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

  // Names other parts send.
  static constexpr const char* kObject = "trigger";
  static constexpr const char* kShotReceiver = "eff";

 private:
  bool plainDoubleAction() const { return !Colt && !SingleShot; }
  void clip(const char* state) { mech::playState(animeTrigger.get(), state); }
  void dryShot(float volume);
  eng::Routine triggerWait();

  mech::Lookups look_{this};
};

// The muzzle-effect receiver of the "Safe .44 Witness" on its "trigger".
class SW_629_eff : public eng::Component {
  ENG_COMPONENT(SW_629_eff)
 public:
  void eff() { revolver::muzzleEffect(*this, look_); }
  static eng::OpTable MakeOps() { return {{trigerscript::kShotReceiver, &SW_629_eff::eff}}; }

 private:
  mech::Lookups look_{this};
};
