/*
 * Turns the pointer's screen position plus a depth into the piece's world position; a distance of
 * 10 gives depth 8.5.
 */
#include "weapon_kit/loose_piece.h"

#include "engine/camera.h"
#include "engine/input.h"

namespace mech {

bool holdUnderFinger(eng::Object& piece, float distance) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  glm::vec2 finger = eng::Input::pointerPosition();
  piece.setPosition(cam->screenToWorldPoint({finger.x, finger.y, distance - 1.5f}));
  return true;
}

}  // namespace mech
