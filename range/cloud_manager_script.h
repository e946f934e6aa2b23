// The range's sky: a pool of four clouds, at most three of them drifting
// across at once, tinted by the chosen level's group. A new cloud sets off
// whenever the sky is empty (at the start and after a back step has cleared
// it); each cloud's trip end sends the next.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/sprite.h"

class CloudsScript;

class CloudManagerScript : public eng::Component {
  ENG_COMPONENT(CloudManagerScript)
 public:
  static constexpr int kMostDrifting = 3;
  std::vector<eng::Ref<CloudsScript>> clouds;
  std::vector<std::shared_ptr<eng::Sprite>> cloudSprites;  // the first three are used
  glm::vec3 leftPosition{0.f}, rightPosition{0.f};         // the trip's ends, at different heights
  eng::Color bridgeColor{1.f}, roadColor{1.f}, desertColor{1.f};
  int activeClouds = 0;
  int cloudCtrl = 0;

  void GenerateCloud();
  void ClearSkies();

  void Update() override;
  static eng::OpTable MakeOps() {
    return {{"GenerateCloud", &CloudManagerScript::GenerateCloud},
            {"ClearSkies", &CloudManagerScript::ClearSkies}};
  }
};
