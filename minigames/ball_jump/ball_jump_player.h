// The Ball Jump ball: each tap kicks it up and to one side and leaves it
// rising at 7.5; a wall throws it back toward the other side; an obstacle
// stops it dead and ends the run.
#pragma once

#include <glm/glm.hpp>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/rigidbody2d.h"

class BallJumpPlayer : public eng::Component {
  ENG_COMPONENT(BallJumpPlayer)
 public:
  static inline float sideForceMultiplier = 5;  // the tap's kick; + 0.25 per obstacle passed

  eng::Ref<eng::Rigidbody2D> thisRb;
  glm::vec2 leftForce{-0.2f, 1};
  glm::vec2 rightForce{0.2f, 1};
  bool goRight = true;  // taps kick to the right

  void StartGame();  // the ball falls from now on

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  static eng::OpTable MakeOps();
};
