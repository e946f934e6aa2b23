// The stick-bridge figure: it stops at the far end of a platform its stick
// reached, dies on reaching a platform upside down, and takes the diamonds
// it meets.
#pragma once

#include "engine/collider2d.h"
#include "engine/engine.h"

class StickBridgePlayerScript : public eng::Component {
  ENG_COMPONENT(StickBridgePlayerScript)
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
