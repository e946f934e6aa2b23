// The charging handle of machine-gun set A, on its own object along the
// receiver (the design is ChargingHandle's): it charges only with the feed
// cover closed and a belt box in, its drag is divided by the x scale of its
// fifth ancestor (the weapon), and it tilts the weapon through the gun
// view's follower. Tool button 2 works the bolt on "rel_button" instead of
// the handle: the press pulls it back and charges, the release lets it go
// forward and charges; the button never throws a round out.
#pragma once

#include "engine/animation.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/charging_handle.h"

class gizmo_MG : public mech::ChargingHandle<gizmo_MG, shakeRotate, {.roundFalls = 0.8}> {
  ENG_COMPONENT(gizmo_MG)
 public:
  void ReloadBack() { ReloadBackReflect(); }
  void ReloadFwd() { ReloadFwdReflect(); }
  void ReloadBackReflect();
  void ReloadFwdReflect();

  // ---- hooks of the handle ----
  static int count();
  void decrement();
  static bool mayCharge();
  void grab();
  void letGo();
  eng::AudioSource* findSound();

  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();

 private:
  eng::Animator* own() { return look_.on<eng::Animator>(&gameObject(), "the handle"); }
  eng::Ref<eng::Animation> relAnim_;
  eng::Ref<shakeRotate> follower_;
};
