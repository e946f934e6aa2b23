// The tap loaders of the full revolver set: a round (`metakload`) and a
// moon clip (`moon`), each a sprite of the template. They answer touches on
// their own colliders only; the moon clip tilts the weapon as it goes in.
#pragma once

#include "revolver/full/guncontrol.h"
#include "revolver/loaders.h"

class metakload : public revolver::TapLoader<metakload, guncontrol> {
  ENG_COMPONENT(metakload)
 public:
  static bool latchOpen();
  static bool refusesMore() { return false; }
  static eng::OpTable MakeOps() { return {{"OnTouchDown", &metakload::OnTouchDown}}; }
};

class moon : public revolver::MoonLoader<moon, guncontrol> {
  ENG_COMPONENT(moon)
 public:
  static bool latchOpen();
  static bool refusesMore() { return false; }
  void started();
  void loaded() { vibrate2(); }
  void vibrate2();
  static eng::OpTable MakeOps();
};
