// The bonus pop: a picture that grows from 0.2 to 0.5 while it rises one
// unit, and then goes. `PopBonus` pops its own object each time it is shown
// and destroys it; the stick-bridge game pops its "+2" the same way.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace minigames {

// Grows and raises the object from `pos` until it is full size; the caller
// removes it at the end of that frame.
eng::Routine popUp(eng::Ref<eng::Object> o, glm::vec3 pos);

}  // namespace minigames

class PopBonus : public eng::Component {
  ENG_COMPONENT(PopBonus)
 public:
  void OnEnable() override;

 private:
  eng::Routine Pop();
};
