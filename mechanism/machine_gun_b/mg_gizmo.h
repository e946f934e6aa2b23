// The dragged charging handle of machine-gun set B (the design is
// ChargingHandle's), on "rel_button" itself: its state machine there is the
// bolt's strokes and takes it home when it is let go. It charges with
// rounds in the gun whatever the box, and tilts the weapon through the
// set's own tilt. Tool button 2 strokes it: the press pulls it back (and
// throws the live round of a charged belt gun out), the release lets it
// forward as a finger letting go would.
#pragma once

#include "mechanism/machine_gun_b/set_b_utilities.h"
#include "weapon_kit/charging_handle.h"

class mg_gizmo : public mech::ChargingHandle<mg_gizmo, mg_shakeRotate, {.roundFalls = 0.7}> {
  ENG_COMPONENT(mg_gizmo)
 public:
  void ReloadBack();
  void ReloadFwd();

  // ---- hooks of the handle ----
  static int count();
  void decrement();
  static bool mayCharge() { return true; }
  void grab();
  void letGo() { mech::setEnabled(repetA_.get(), true); }
  eng::AudioSource* findSound() { return look_.on<eng::AudioSource>(&gameObject(), "the handle"); }

  static eng::OpTable MakeOps();

 private:
  void stroke(const char* state);
};
