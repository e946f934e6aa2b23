/*
 * Places copies of a round's template at the drag holder plus an offset, at once or after a wait.
 */
#include "weapon_sets/loose_place.h"

#include "engine/camera.h"

namespace sets {

glm::vec3 loosePlace(const LoosePlace& place) {
  const eng::Camera* cam = eng::Camera::main();
  // An aspect of exactly 1.5 counts as wide under the default limit.
  const bool wide = !cam || static_cast<double>(cam->aspect()) >= place.wideFrom;
  const eng::Object* drag = eng::Find("MasterParent_drag");
  const glm::vec3 from = drag ? drag->position() : glm::vec3(0);
  return from + glm::vec3(wide ? place.wide : place.narrow, 0);
}

eng::Object* layLoose(const LoosePlace& place, const std::string& path) {
  if (path.empty() || !eng::Find("MasterParent_drag")) return nullptr;
  eng::Object* copy = eng::Instantiate(path, loosePlace(place), eng::quatFromEuler({0, 0, place.turn}),
                                       eng::Find(place.parent));
  if (copy) copy->setLocalScale(glm::vec3(place.scale));
  return copy;
}

// The path is a copy because the routine outlives the call; place is a reference and must live
// through the wait.
eng::Routine layIfGone(const LoosePlace& place, std::string path, double wait) {
  co_await eng::Seconds(wait);
  if (!eng::Find(place.copy)) layLoose(place, path);
}

}  // namespace sets
