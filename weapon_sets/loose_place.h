// Where the loose rounds lie: the shell, cartridge, rocket or grenade that
// a finger loads lies beside its gun, a copy of its template at the drag
// holder "MasterParent_drag" plus an offset for the screen's shape, under
// an object of the weapon. A copy's last clip removes it (`UnistiME`), and
// its set lays a new one when it finds none left.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace sets {

struct LoosePlace {
  const char* copy;    // the copy's name, by which every part finds it
  const char* parent;  // the weapon's object it lies under
  // The offset from the drag holder on screens narrower than `wideFrom`
  // (the camera's aspect as it stores it) and on the others.
  glm::vec2 narrow, wide;
  double wideFrom = 1.5;
  float turn = 0;  // degrees about the view axis
  float scale = 1;
};

// Where a new copy lies, in the world; the drag holder's own place without
// a camera to tell the screen's shape (then the wide offset) or without the
// holder (then the offset alone).
glm::vec3 loosePlace(const LoosePlace& place);

// A copy of the template at its place; nothing without a template path or
// without the drag holder.
eng::Object* layLoose(const LoosePlace& place, const std::string& path);

// Waits, then lays a copy if none of its name is left.
eng::Routine layIfGone(const LoosePlace& place, std::string path, double wait);

// The part on a copy: the event of its last clip removes the copy.
class LooseCopy : public eng::Component {
 public:
  void UnistiME() { eng::Destroy(object()); }
};

}  // namespace sets
