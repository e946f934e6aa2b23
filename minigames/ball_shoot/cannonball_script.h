// The Ball Shoot ball: a catch in the other cannon scores, a fall back into
// the cannon that fired it or a touch of a "Death" collider ends the run,
// and a wall tagged "reflect" gives its bounce sound.
#pragma once

#include "engine/collider2d.h"
#include "engine/engine.h"

class CannonballScript : public eng::Component {
  ENG_COMPONENT(CannonballScript)
 public:
  void gameOverSound();
  void HideBall();

  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() { return {.messages = {}, .delayed = {"gameOverSound", "HideBall"}}; }

 private:
  void stop();  // no speed, no collider, not in flight
  void caught();
};
