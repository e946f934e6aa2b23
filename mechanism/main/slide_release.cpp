/*
 * Lets a held-back slide go: a tap plays the stop's own sound and clip, then tells rel_button to
 * run forward.
 */
#include "mechanism/main/slide_release.h"

#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"

eng::OpTable SlideRelease::MakeOps() {
  return {{"OnTouchDown", &SlideRelease::OnTouchDown}, {"OnTouchUp", &SlideRelease::OnTouchUp}};
}

eng::OpUses SlideRelease::MakeUses() { return {.messages = {{"rel_button", gizmo::kForwardReflect}}}; }

void SlideRelease::OnTouchDown() {
  prstDole = true;
  // With the slide forward a tap only marks the finger. zadnjiMetak is read here but not cleared.
  if (!mguntrigger::zadnjiMetak) return;
  auto* sound = look_.on<eng::AudioSource>(&gameObject(), "the slide stop");
  mech::setPitch(sound, 1.18f);
  if (sound && sound->clip()) sound->play();
  mech::playClip(look_.on<eng::Animation>(&gameObject(), "the slide stop"), "slideDown");
  eng::SendMessage(look_.object("rel_button"), gizmo::kForwardReflect);
}
