// The tip of the stick: where it comes down decides the turn. The bonus
// mark scores two, the platform one; a figure that walks into a tip that
// landed on nothing falls.
#pragma once

#include "engine/collider2d.h"
#include "engine/engine.h"

class StickTipScript : public eng::Component {
  ENG_COMPONENT(StickTipScript)
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
