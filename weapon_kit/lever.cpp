/*
 * Places the weapon's drag holder by screen aspect after a short wait.
 */
#include "weapon_kit/lever.h"

#include "shell/main_init.h"

namespace mech {

// `look` is a reference read after the wait, so it must outlive it.
eng::Routine moveOnZoom(Lookups& look, glm::vec3 wide, glm::vec3 narrow) {
  co_await eng::Seconds(0.15);
  eng::Object* holder = look.object("MasterParent_drag");
  if (!holder) co_return;
  holder->setPosition(screenAspect() >= 1.55 ? wide : narrow);
}

}  // namespace mech
