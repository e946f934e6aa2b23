// The ejector rod of the simplified revolver set: with the cylinder swung
// out and no load on its way it throws out every chamber, one drop heard
// per round or case. Refusals are silent; a press during an ejection starts
// a second one beside it.
#pragma once

#include "engine/animator.h"
#include "engine/audio.h"
#include "revolver/ejector_rod.h"

class gunemptyVexa : public revolver::EjectorRod<gunemptyVexa> {
  ENG_COMPONENT(gunemptyVexa)
 public:
  // ---- set on the template ----
  eng::Ref<eng::AudioSource> Prazni;       // a round or case drops
  eng::Ref<eng::Object> gunobj, emptyobj;  // the rod's animator, the falling cases'

  int brojac = 0;  // drops of the ejections running

  void press();

  void Start() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine gunwait();
  eng::Ref<eng::Animator> anime, anime2;
};
