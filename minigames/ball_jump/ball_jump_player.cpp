/*
 * Moves the ball by impulses and tells the game of its hits. Awake holds it without gravity until
 * StartGame; Update answers taps while gameOn is set, and a collision either ends the run or turns
 * goRight round.
 */
#include "minigames/ball_jump/ball_jump_player.h"

#include "minigames/ball_jump/ball_jump_main.h"
#include "minigames/frame/mini_game_frame.h"

namespace {
constexpr float kRiseSpeed = 7.5f;  // every tap leaves the ball rising at this
constexpr float kStartGravity = 1.5f;
constexpr float kWallKick = 3;
constexpr char kObstaclePrefix[] = "Obs";
}  // namespace

eng::OpTable BallJumpPlayer::MakeOps() { return {{"StartGame", &BallJumpPlayer::StartGame}}; }

void BallJumpPlayer::Awake() {
  leftForce = {-0.2f, 1};
  rightForce = {0.2f, 1};
  thisRb = &gameObject().RequireComponent<eng::Rigidbody2D>();
  thisRb->setGravityScale(0);  // it floats until play starts
  goRight = true;
  // Static, so the gain from an earlier run would last if it were not reset here.
  sideForceMultiplier = 5;
}

void BallJumpPlayer::StartGame() { thisRb.require("thisRb").setGravityScale(kStartGravity); }

void BallJumpPlayer::Update() {
  if (!BallJumpMain::gameOn || !minigames::MiniGameFrame::touchDown()) return;
  eng::Rigidbody2D& body = thisRb.require("thisRb");
  body.addImpulse(sideForceMultiplier * (goRight ? rightForce : leftForce));
  // Replaces the vertical part of the kick, so only the sideways part adds up: at multiplier 5 the
  // kick to the right is (1, 5), yet the ball rises at 7.5.
  body.setVelocity({body.velocity().x, kRiseSpeed});
}

void BallJumpPlayer::OnCollisionEnter2D(const eng::Collision2D& c) {
  eng::Rigidbody2D& body = thisRb.require("thisRb");
  if (c.gameObject->name().starts_with(kObstaclePrefix)) {
    eng::Log::info("game over");
    BallJumpMain::gameOn = false;
    body.setGravityScale(0);
    body.setVelocity({0, 0});
    body.setAngularVelocity(0);
    // Keeps the stopped ball from colliding again and calling GameOver twice.
    gameObject().RequireComponent<eng::CircleCollider2D>().setEnabled(false);
    BallJumpMain::Instance.require("BallJumpMain").GameOver();
    return;
  }
  // Anything else is a wall: it throws the ball back toward the other side.
  body.addImpulse(kWallKick * (goRight ? leftForce : rightForce));
  // Turned only after the kick, which needs the old direction.
  goRight = !goRight;
  BallJumpMain::Instance.require("BallJumpMain").PlayWallHitSound();
}
