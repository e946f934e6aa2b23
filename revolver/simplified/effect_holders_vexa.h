// The simplified revolver set's effect holders. At each shot the flash
// holder shows its flashes one after another and starts the smoke; the shake
// holder, on the gun's "Model" and stepped after the controller and before
// the flash holder, kicks the gun.
#pragma once

#include "engine/animator.h"
#include "revolver/flash_holder.h"

class gunflashVexa : public revolver::FlashHolder {
  ENG_COMPONENT(gunflashVexa)
 public:
  void Update() override;

 private:
  eng::Routine firespritewait();
};

class gunshakeVexa : public eng::Component {
  ENG_COMPONENT(gunshakeVexa)
 public:
  void Start() override { animeshake = gameObject().GetComponent<eng::Animator>(); }
  void Update() override;

 private:
  eng::Routine gunshakewait();
  eng::Ref<eng::Animator> animeshake;
};
