/*
 * Decides what each collision of the ball means, by the name or tag of the object it hit. A catch
 * updates the score, walls and cannons through BallShootMain and leaves the ball inactive for the
 * next cannon to pick up. A miss stops the ball, ends the run and schedules its hiding. Both
 * outcomes clear the in-flight flag, so gameOn is what tells a finished run from one that goes on.
 */
#include "minigames/ball_shoot/cannonball_script.h"

#include "engine/rigidbody2d.h"
#include "minigames/ball_shoot/ball_shoot_main.h"
#include "minigames/ball_shoot/cannon_script.h"
#include "minigames/frame/camera_follow.h"

namespace {
constexpr float kShakePower = 0.14f;
constexpr float kShakeSeconds = 0.75f;
constexpr double kHideDelay = 0.75;
constexpr double kGameOverSoundDelay = 0.5;
}  // namespace

eng::OpTable CannonballScript::MakeOps() {
  return {{"gameOverSound", &CannonballScript::gameOverSound}, {"HideBall", &CannonballScript::HideBall}};
}

void CannonballScript::gameOverSound() { BallShootMain::Instance.require("BallShootMain").GOverSnd(); }

void CannonballScript::HideBall() { gameObject().SetActive(false); }

// Clearing isBallThrown alone would let a cannon aim again, so both callers set gameOn to false
// first.
void CannonballScript::stop() {
  gameObject().RequireComponent<eng::Rigidbody2D>().setVelocity({0, 0});
  gameObject().RequireComponent<eng::Collider2D>().setEnabled(false);
  CannonScript::isBallThrown = false;
}

void CannonballScript::OnCollisionEnter2D(const eng::Collision2D& c) {
  BallShootMain& game = BallShootMain::Instance.require("BallShootMain");
  const std::string& other = c.gameObject->name();
  if (other == "BotColl0" || other == "BotColl1") {
    eng::Object* cannon = (other == "BotColl0" ? game.cannon0 : game.cannon1).get();
    // The active cannon is the one that fired. After a shot from cannon0, "BotColl1" is a catch
    // and "BotColl0" ends the run.
    if (cannon != BallShootMain::currentActiveCannon.get()) {
      caught();
      return;
    }
    // Back into the cannon that fired it: the run ends without a sound.
    BallShootMain::gameOn = false;
    stop();
    Invoke("HideBall", kHideDelay);
    game.GameOver();
  } else if (other == "Death") {
    game.GameOver();
    // Timed to sound after the crash, and before HideBall deactivates the ball at 0.75 s.
    Invoke("gameOverSound", kGameOverSoundDelay);
    BallShootMain::gameOn = false;
    stop();
    CameraFollow::shake(kShakePower, kShakeSeconds);
    CameraFollow::vibrate();
    game.CrashSnd();
    Invoke("HideBall", kHideDelay);
  } else if (c.gameObject->compareTag("reflect")) {
    game.ReflcetSndF();
  }
}

// Runs in a fixed order: ballIn needs activeCannon0 as it was during the shot, so it comes before
// RepositionNextCannon swaps the roles.
void CannonballScript::caught() {
  BallShootMain& game = *BallShootMain::Instance;
  game.CheckForWallReposition();
  ++BallShootMain::score;
  game.PogodakSnd();
  CannonScript::Instance.require("CannonScript").ballIn();
  game.showScore();
  gameObject().RequireComponent<eng::Rigidbody2D>().setVelocity({0, 0});
  game.RepositionNextCannon();
  // The collider stays off while the ball waits in a cannon; ActivateCollider turns it on for the
  // next throw.
  gameObject().RequireComponent<eng::Collider2D>().setEnabled(false);
  gameObject().SetActive(false);
  CannonScript::isBallThrown = false;
}
