// The target's side-to-side motion on the high levels: between two and
// minus two times its scale, at a speed set when the motion starts.
#pragma once

#include "engine/engine.h"

class PrecisionTargetScript : public eng::Component {
  ENG_COMPONENT(PrecisionTargetScript)
 public:
  float leftX = 0, rightX = 0;
  float moveSpeed = 0;  // distance a frame

  void CalculateBounds();
  static eng::OpTable MakeOps() { return {{"CalculateBounds", &PrecisionTargetScript::CalculateBounds}}; }

 private:
  eng::Routine Move();
};
