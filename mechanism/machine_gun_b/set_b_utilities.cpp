/*
 * Moves the weapon under the finger in the zoomed view, clears loose rounds from the scene when
 * the weapon is enabled, and turns the weapon towards the set's static tilt angle. Other parts of
 * the set request a tilt through the static values, which Update() follows.
 */
#include "mechanism/machine_gun_b/set_b_utilities.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera.h"
#include "engine/input.h"
#include "shell/btn_zoom.h"

namespace {

// Loose cartridges and shells a weapon leaves in the scene.
bool looseRound(const std::string& name) {
  for (const char* pattern : {"_bullet(Clone)", "_bullet2(Clone)", "_shell(Clone)", "_shell2(Clone)"})
    if (name.find(pattern) != std::string::npos) return true;
  return false;
}

}  // namespace

eng::OpTable _drag::MakeOps() {
  return {{"OnTouchDown", &_drag::OnTouchDown},
          {"OnTouchDrag", &_drag::OnTouchDrag},
          {"OnTouchUp", &_drag::OnTouchUp}};
}

void _drag::OnEnable() {
  // Collected first and destroyed afterwards, so the scene's objects are not removed while they
  // are being walked through.
  std::vector<eng::Object*> loose;
  eng::E().forEachActive([&](eng::Object& o) {
    if (looseRound(o.name())) loose.push_back(&o);
  });
  for (eng::Object* o : loose) eng::Destroy(o);
}

void _drag::OnTouchDown() {
  pDole = true;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  screenPoint = cam->worldToScreenPoint(gameObject().position());
  glm::vec2 finger = eng::Input::pointerPosition();
  // The gap between weapon and finger at the weapon's depth; adding it back in each drag keeps the
  // weapon from jumping to the fingertip.
  offset = gameObject().position() - cam->screenToWorldPoint({finger.x, finger.y, screenPoint.z});
}

void _drag::OnTouchDrag() {
  eng::Camera* cam = eng::Camera::main();
  if (btn_Zoom::zoom_ratio == 0 || !cam) return;
  glm::vec2 finger = eng::Input::pointerPosition();
  gameObject().setPosition(cam->screenToWorldPoint({finger.x, finger.y, screenPoint.z}) + offset);
}

void mg_shakeRotate::OnEnable() {
  if (!init) init = eng::Find("_init");
}

void mg_shakeRotate::Update() {
  if (!init) return;
  // Each frame covers the share `rotateFloat` of the angle left: at 0.5, a tilt from 0 to 8
  // degrees passes 4, 6 and 7.
  glm::quat target = glm::angleAxis(glm::radians(rotate), glm::vec3(0, 0, 1));
  // Its own turn, under the holder's: the recoil clips turn "MasterParent".
  gameObject().setLocalRotation(
      glm::slerp(gameObject().localRotation(), target, std::clamp(rotateFloat, 0.f, 1.f)));
}
