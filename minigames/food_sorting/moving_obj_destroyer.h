// The catcher below Food Sorting's basket row: a picture that reaches it
// unsorted is hidden, the next one becomes the one to sort, and a life is
// lost. While no game runs it does nothing.
#pragma once

#include "engine/collider2d.h"
#include "engine/engine.h"

class MovingObjDestroyer : public eng::Component {
  ENG_COMPONENT(MovingObjDestroyer)
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
