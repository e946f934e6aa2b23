// One cloud of the range's sky: a trip from one end of the sky to the other,
// growing as it comes in from the right or shrinking as it leaves to the
// right, then the next cloud.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/sprite.h"

class CloudManagerScript;

class CloudsScript : public eng::Component {
  ENG_COMPONENT(CloudsScript)
 public:
  glm::vec3 leftPosition{0.f}, rightPosition{0.f};
  eng::Color myColor{1.f};
  eng::Ref<CloudManagerScript> manager;
  float tmpScale = 1;
  int sideControl = 0;  // 1 from right to left, 0 from left to right

  void Move();
  static eng::OpTable MakeOps() { return {{"Move", &CloudsScript::Move}}; }

 private:
  eng::Routine Trip();
};
