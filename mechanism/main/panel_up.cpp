/*
 * Keeps the cover's flag and sprites in step by sending its changes through show, whether from a
 * tap or a shot.
 */
#include "mechanism/main/panel_up.h"

eng::OpTable PanelUp::MakeOps() {
  return {{"OnTouchDown", &PanelUp::OnTouchDown}, {kSound, &PanelUp::PanelSnd}};
}

void PanelUp::show(bool open) { mech::showCover(panelOpen, open); }

void PanelUp::Start() {
  aud_ = look_.component<eng::AudioSource>("PanelDown");
  mech::setPitch(aud_.get(), 1.3f);
  // Starts closed, whatever an earlier cover left in the process-wide flag.
  show(false);
}

void PanelUp::OnTouchDown() {
  show(!panelOpen);
  mech::oneShot(aud_.get(), on);
}

void PanelUp::PanelSnd() {
  mech::setPitch(aud_.get(), 1.3f);
  mech::oneShot(aud_.get(), on);
}
