// The runner's block: it runs to the right at a steady 0.2 a physics step,
// jumps when the player taps while it stands on ground or a pillar, spins
// while in the air, and dies on touching anything named "Death": a last hop
// up, its collider off so it falls through the ground, the view shaking,
// and the game-over menu two seconds later.
#pragma once

#include <glm/glm.hpp>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/rigidbody2d.h"

class BlockRunnerPlayer : public eng::Component {
  ENG_COMPONENT(BlockRunnerPlayer)
 public:
  eng::Ref<eng::Rigidbody2D> thisRb;
  bool canJump = true;          // it stands on ground
  glm::vec2 targetX{15000, 0};  // the far point it runs toward
  eng::Ref<eng::Object> moveParticles, deathParticles;

  void GameOver();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  static eng::OpTable MakeOps() { return {{"GameOver", &BlockRunnerPlayer::GameOver}}; }
  static eng::OpUses MakeUses() { return {.messages = {}, .delayed = {"GameOver"}}; }

 private:
  void die();
};
