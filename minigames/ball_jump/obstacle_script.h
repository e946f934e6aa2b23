// A Ball Jump obstacle: its first child spins counter-clockwise.
#pragma once

#include "engine/engine.h"

class ObstacleScript : public eng::Component {
  ENG_COMPONENT(ObstacleScript)
 public:
  eng::Ref<eng::Object> bgTransform;  // the spinning part
  float rotationSpeed = 50;           // degrees per second

  void Start() override;
  void Update() override;
};
