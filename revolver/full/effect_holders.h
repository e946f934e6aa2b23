// The full revolver set's muzzle-flash holder and shake holder. The flash
// holder only clears the controller's shot flag each frame; the shake holder
// shows or hides its split object by the particle-effects setting each time
// it is enabled.
#pragma once

#include "engine/animator.h"
#include "revolver/flash_holder.h"

class gunflash : public revolver::FlashHolder {
  ENG_COMPONENT(gunflash)
 public:
  void Update() override;
  void firesprite() {}
  static eng::OpTable MakeOps() { return {{"firesprite", &gunflash::firesprite}}; }
};

class gunshake : public eng::Component {
  ENG_COMPONENT(gunshake)
 public:
  eng::Ref<eng::Object> SplitGO;

  void BarrelRainOn() {}
  void BarrelRainOff() {}
  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps() {
    return {{"BarrelRainOn", &gunshake::BarrelRainOn}, {"BarrelRainOff", &gunshake::BarrelRainOff}};
  }

 private:
  eng::Routine split();
  eng::Ref<eng::Animator> animeshake;
};
