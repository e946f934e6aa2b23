// The ejector rod of the full revolver set. With the cylinder swung out it
// throws out every chamber; on a single action, at half cock with the gate
// open, the one chamber at the gate. One drop is heard per spent case and
// per live round, and the scene's rain effect "RainGO" is turned aside
// while the rod works.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "revolver/ejector_rod.h"
#include "weapon_kit/part_kit.h"

class gunempty : public revolver::EjectorRod<gunempty> {
  ENG_COMPONENT(gunempty)
 public:
  // ---- process-wide: the drops of the ejection running ----
  static inline int brojac = 0;   // spent cases
  static inline int brojac2 = 0;  // live rounds

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> EjectingRodClip, Puni;  // the rod; a live round drops
  eng::Ref<eng::AudioSource> Prazni, NijeSpusten;         // a case drops; the refusal
  eng::Ref<eng::Object> gunobj, emptyobj;                 // the rod's animator, the falling cases'
  bool Python = false, SingleShot = false;

  bool animRun = false;  // an ejection runs

  void press();
  void PrazniAnim();

  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();

 private:
  void refuse();
  void placeRain(bool ejecting);
  bool gateChamberOccupied(bool log);
  eng::Routine gunwait();

  mech::Lookups look_{this};
  eng::Ref<eng::Animator> anime, anime2;
  eng::Ref<eng::AudioSource> own_;
  eng::Ref<eng::Object> RainGO;
};
