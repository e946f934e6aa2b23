/*
 * Moves the running block and reacts to what it hits. Update turns a press into a jump,
 * FixedUpdate carries the block forward and spins it in the air, and a collision either restores
 * the jump or starts the death sequence. These handlers do nothing unless gameOn is set, so
 * clearing it in die freezes the controls at once, while the game-over menu follows two seconds
 * later.
 */
#include "minigames/block_runner/block_runner_player.h"

#include "engine/input.h"
#include "minigames/block_runner/block_runner_main.h"
#include "minigames/frame/camera_follow.h"
#include "minigames/frame/motion.h"

namespace {
constexpr float kJumpImpulse = 15;
constexpr float kDeathImpulse = 10;
constexpr float kRunStep = 0.2f;       // per physics step
constexpr float kSpinDegrees = 7.25f;  // per physics step in the air, counter-clockwise
constexpr double kGameOverDelay = 2;
constexpr float kShakePower = 0.14f;
constexpr float kShakeSeconds = 0.75f;

BlockRunnerMain& game() { return BlockRunnerMain::Instance.require("BlockRunnerMain"); }
}  // namespace

void BlockRunnerPlayer::Start() {
  thisRb = gameObject().GetComponent<eng::Rigidbody2D>();
  canJump = true;
  // A far point that the block runs toward; from x = 0 it takes 75,000 steps of 0.2 to get there.
  targetX = {15000, 0};
  moveParticles = gameObject().child(0);
  deathParticles = gameObject().child(1);
  if (eng::Object* m = moveParticles.get()) m->SetActive(true);
  if (eng::Object* d = deathParticles.get()) d->SetActive(false);
}

void BlockRunnerPlayer::Update() {
  // A press on the pause menu is no jump.
  bool paused = eng::Time::timeScale() <= 0;
  if (!BlockRunnerMain::gameOn || paused || !eng::Input::pointerDown() || !canJump) return;
  BlockRunnerMain& g = game();
  g.PlayJumpSound();
  // Allows one jump per landing, and also tells FixedUpdate that the block is in the air and
  // should spin.
  canJump = false;
  thisRb.require("thisRb").addImpulse({0, kJumpImpulse});
  g.CheckForRepositionGround();
}

void BlockRunnerPlayer::FixedUpdate() {
  if (!BlockRunnerMain::gameOn) return;
  eng::Object& block = gameObject();
  if (!canJump) block.rotate({0, 0, 1}, kSpinDegrees);
  // The step points at the distant target, so practically all of it goes into x. From (0, 2) the
  // height changes by less than 0.0001, which leaves jumping and falling to the physics body.
  glm::vec2 at = minigames::moveTowards(glm::vec2(block.position()), targetX, kRunStep);
  block.setPosition({at, 0});
}

void BlockRunnerPlayer::OnCollisionEnter2D(const eng::Collision2D& c) {
  if (!BlockRunnerMain::gameOn) return;
  const std::string& other = c.gameObject->name();
  if (other.starts_with("Ground") || other == "Pilar") {
    canJump = true;
    game().PlayLandingSound();
  } else if (other == "Death") {
    die();
  }
}

void BlockRunnerPlayer::die() {
  game().PlayDeathSound();
  if (eng::Object* m = moveParticles.get()) m->SetActive(false);
  if (eng::Object* d = deathParticles.get()) d->SetActive(true);
  // Cleared before the two-second wait, so later contacts cannot start a second death and the
  // forward run stops.
  BlockRunnerMain::gameOn = false;
  // With its collider off, the block hops up from the impulse below and then falls through the
  // ground.
  gameObject().RequireComponent<eng::BoxCollider2D>().setEnabled(false);
  thisRb.require("thisRb").addImpulse({0, kDeathImpulse});
  Invoke("GameOver", kGameOverDelay);
  CameraFollow::shake(kShakePower, kShakeSeconds);
  CameraFollow::vibrate();
}

void BlockRunnerPlayer::GameOver() {
  game().GameOver();
  // Comes last, once the main script has shown the menu and the final score.
  gameObject().SetActive(false);
}
