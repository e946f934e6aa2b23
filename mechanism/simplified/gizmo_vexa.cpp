/*
 * Lets a finger drag the slide's handle and reports the grab, the full pull and the release to the
 * controller on "Telo" as messages. Dragging places the handle freely, and Update() then brings it
 * back within its limits. The controller's repetirOn in turn pins the handle at the rear, so the
 * two have to agree on when the slide is back.
 */
#include "mechanism/simplified/gizmo_vexa.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input.h"
#include "mechanism/simplified/control_vexa.h"
#include "mechanism/simplified/shake_rotate_vexa.h"
#include "weapon_kit/tilt.h"

eng::OpTable gizmoVexa::MakeOps() {
  return {{"OnTouchDown", &gizmoVexa::OnTouchDown},
          {"OnTouchDrag", &gizmoVexa::OnTouchDrag},
          {"OnTouchUp", &gizmoVexa::OnTouchUp}};
}

eng::OpUses gizmoVexa::MakeUses() {
  return {.messages = {{"Telo", ControlVexa::kGrabbed},
                       {"Telo", ControlVexa::kPulled},
                       {"Telo", ControlVexa::kLetGo}}};
}

void gizmoVexa::Start() {
  repet_ = look_.on<eng::Animator>(&gameObject(), name());
  TrigerAudio_ = look_.component<eng::AudioSource>("Click");
}

// Held between its limits along its own axis, at the rear while the slide
// is back. (The limits are local: the weapon is scaled to the screen, so its
// world x is not the handle's travel.)
void gizmoVexa::Update() {
  if (DragIsOff) return;
  // XlockMax is the rear limit and the smaller x; std::clamp needs it to be no greater than
  // XlockMin.
  const float c =
      ControlVexa::repetirOn ? XlockMax : std::clamp(gameObject().localPosition().x, XlockMax, XlockMin);
  gameObject().setLocalPosition({c, 0, 0});
}

void gizmoVexa::tell(std::string_view op) { eng::SendMessage(look_.object("Telo"), op); }

glm::vec3 gizmoVexa::fingerPoint() const {
  eng::Camera* cam = eng::Camera::main();
  // With no camera the handle's own position stands in, which makes the offset zero and leaves the
  // handle where it is.
  if (!cam) return gameObject().position();
  return cam->screenToWorldPoint({eng::Input::pointerPosition().x, 0, screenPoint.z});
}

void gizmoVexa::OnTouchDown() {
  tell(ControlVexa::kGrabbed);
  isOn = true;
  mech::tiltTo<shakeRotateVexa>(1, 0.1f);
  if (eng::Animator* a = repet_.get()) {
    a->setSpeed(0);
    // The animator is off while the finger moves the handle, and OnTouchUp() turns it on again.
    a->setEnabled(false);
  }
  // Taken before the offset, since fingerPoint() uses this depth to turn the pointer into a world
  // point.
  if (eng::Camera* cam = eng::Camera::main()) screenPoint = cam->worldToScreenPoint(gameObject().position());
  offset = gameObject().position() - fingerPoint();
  if (eng::AudioSource* s = TrigerAudio_.get(); s && s->clip()) s->play();
}

// Only the finger's x counts.
void gizmoVexa::OnTouchDrag() {
  gameObject().setPosition(fingerPoint() + offset);
  // isOn limits the pull to one message per grab, however long the finger stays past the limit.
  if (isOn && gameObject().localPosition().x < XlockMax) {
    isOn = false;
    tell(ControlVexa::kPulled);
  }
}

void gizmoVexa::OnTouchUp() {
  tell(ControlVexa::kLetGo);
  mech::setEnabled(repet_.get(), true);
  mech::tiltTo<shakeRotateVexa>(0, 0.1f);
  if (gameObject().localPosition().x < XlockMax) {
    if (eng::Animator* a = repet_.get()) {
      a->setSpeed(0.1f);
      a->play("repetir");
    }
  }
}
