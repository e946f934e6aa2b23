// The breath sway: while a round runs, the breath animation's events sway
// the round's gun toward a point drawn near it (MoveAim) and stop every sway
// (StopSway). A sniper rifle sways less than the other guns.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

class BreathBarScript : public eng::Component {
  ENG_COMPONENT(BreathBarScript)
 public:
  eng::Ref<eng::Object> aimTransform;  // the swayed gun
  glm::vec2 nextPos{0.f};
  float timeToMove = 0;
  float minMove = -0.75f, maxMove = 0.75f;

  void MoveAim();
  void StopSway() { StopRoutine("Sway"); }

  void OnEnable() override;
  static eng::OpTable MakeOps() {
    return {{"MoveAim", &BreathBarScript::MoveAim}, {"StopSway", &BreathBarScript::StopSway}};
  }

 private:
  eng::Routine Sway();
};
