// The safety of the shotgun set, on "lock": two positions, swiped in any of
// the four directions whatever `vertical` says, or tool button 3. No hammer
// test, no cover; button 3 taking the safety off moves the weapon in the
// zoomed view.
#pragma once

#include <glm/glm.hpp>

#include "weapon_kit/lever.h"

class swipeLockShotgun : public mech::SwipeLever<swipeLockShotgun, {.verticalBound = 0.94f, .settle = 0.1}> {
  ENG_COMPONENT(swipeLockShotgun)
 public:
  bool zoomLock = false;
  glm::vec3 movePosOnZoom{0.f}, movePosOnZoom43{0.f};

  void LockState();
  void classify(glm::vec2 v);

  static eng::OpTable MakeOps();
};
