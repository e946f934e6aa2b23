/*
 * Turns pointer input into a shot. Update moves from press to drag to release: the press fixes an
 * anchor, the drag turns the barrel and lays out the dots, and the release starts the firing
 * animation and schedules the collider and then the launch. The ball and the in-flight flag are
 * static, so both cannons work on the same ball. A ball that Update finds inactive is placed in
 * this cannon and shown again, which is how it passes to the other cannon after a catch.
 */
#include "minigames/ball_shoot/cannon_script.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics2d.h"
#include "engine/renderer.h"
#include "minigames/ball_shoot/ball_shoot_main.h"

namespace {

// The pull that bends the dots' arrows; the 2D world's own pull bends their path.
constexpr float kGravity3D = 9.81f;
constexpr float kDotStep = 0.1f;                // seconds of flight between dots
// Because of this offset a press without any drag already has a force. With power 3 it is (1.5,
// 4.5), which aims the barrel at about 72 degrees.
constexpr glm::vec3 kAimAnchor{0.5f, 1.5f, 0};  // from the press to the aim's anchor
constexpr float kBallBelowOnPress = 0.25f;
constexpr float kBallBelowAtRest = 0.29f;
constexpr float kBallDepth = 1;  // behind the cannon
constexpr float kDotDepth = 2;
constexpr double kThrowDelay = 0.2;
constexpr double kColliderDelay = 0.1;

float degrees(float radians) { return radians * 180.f / glm::pi<float>(); }

glm::vec3 touchWorldPoint() {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) throw eng::MissingReference("no main camera to aim with");
  // A depth of 10 reaches the z = 0 plane from a camera at z = -10, so the points compare directly
  // with world positions.
  return cam->screenToWorldPoint(glm::vec3(eng::Input::pointerPosition(), 10.f));
}

eng::Rigidbody2D& bodyOf(eng::Object& b) { return b.RequireComponent<eng::Rigidbody2D>(); }

}  // namespace

eng::OpTable CannonScript::MakeOps() {
  return {{"DeactivateDots", &CannonScript::DeactivateDots},
          {"createBall", &CannonScript::createBall},
          {"throwBall", &CannonScript::throwBall},
          {"delayThrowBall", &CannonScript::delayThrowBall},
          {"ActivateCollider", &CannonScript::ActivateCollider},
          {"ballIn", &CannonScript::ballIn}};
}

void CannonScript::Awake() { Instance = this; }

void CannonScript::Start() {
  // Needs BallShootMain::Awake to have run, since that sets Instance.
  ball = BallShootMain::Instance.require("BallShootMain").ball;
  isBallThrown = false;
  isPressed = false;
  DeactivateDots();
}

void CannonScript::showDots(bool on) {
  for (auto& dot : trajectoryPoints)
    if (eng::Object* d = dot.get()) d->SetActive(on);
}

void CannonScript::DeactivateDots() { showDots(false); }

// Puts the ball slightly under this cannon's centre and switches its gravity off, so it does not
// drop while waiting. delayThrowBall switches gravity back on.
void CannonScript::restBall(eng::Object& b, float below) {
  glm::vec3 at = gameObject().position();
  b.setPosition({at.x, at.y - below, kBallDepth});
  bodyOf(b).setGravityScale(0);
}

void CannonScript::Update() {
  // A press made while the game is paused (the pause menu's own buttons) is
  // not an aim, and only a release that follows an aim fires.
  bool paused = eng::Time::timeScale() <= 0;
  if (!isBallThrown && BallShootMain::gameOn) {
    if (eng::Input::pointerDown() && !paused) {
      inputStartPos = touchWorldPoint() + kAimAnchor;
      isPressed = true;
      showDots(true);
      if (eng::Object* b = ball.get()) {
        restBall(*b, kBallBelowOnPress);
        b->SetActive(false);
      } else {
        createBall();
      }
    } else if (eng::Input::pointerUp()) {
      if (isPressed) {
        isPressed = false;
        DeactivateDots();
        throwBall();
        Invoke("ActivateCollider", kColliderDelay);
      }
    } else if (eng::Input::pointerHeld() && isPressed) {
      // The same formula gives the barrel's angle and the dots' path, so the two agree during the
      // drag.
      glm::vec2 f = GetForceFrom(inputStartPos, touchWorldPoint());
      gameObject().setEulerAngles({0, 0, degrees(std::atan2(f.y, f.x))});
      // An impulse divided by mass is the speed it gives a resting body, so the dots show the
      // flight of this particular ball.
      float mass = ball ? bodyOf(*ball).mass() : 1.f;
      setTrajectoryPoints(gameObject().position(), f / mass);
    }
  }
  // The waiting ball rests in the cannon that holds it, weightless.
  if (eng::Object* b = ball.get(); b && !b->activeSelf()) {
    restBall(*b, kBallBelowAtRest);
    b->SetActive(true);
  }
}

// Points from the pointer back to the anchor, like a slingshot: with power 3, an anchor at (2, 3)
// and the pointer at (0, 1) give (6, 6), a shot up and to the right.
glm::vec2 CannonScript::GetForceFrom(glm::vec3 fromPos, glm::vec3 toPos) const {
  return power * glm::vec2(fromPos - toPos);
}

void CannonScript::createBall() {
  eng::Object* b = eng::Instantiate(BallPrefb);
  if (!b) throw eng::MissingReference("no ball template " + BallPrefb);
  ball = b;
  // Both static and scene-side references must name the new ball, because the camera's climb and
  // GameOver use the one in BallShootMain.
  BallShootMain::Instance.require("BallShootMain").ball = b;
  restBall(*b, kBallBelowAtRest);
  b->SetActive(true);
}

void CannonScript::throwBall() {
  // The launch comes 0.2 s after the release and ActivateCollider after 0.1 s, so the ball can
  // already collide when it starts to move.
  Invoke("delayThrowBall", kThrowDelay);
  eng::Ref<eng::Animator>& firing = BallShootMain::activeCannon0 ? cannon0 : cannon1;
  firing.require("cannon animator").play("cannonAnim", 0);
}

void CannonScript::delayThrowBall() {
  eng::Object& b = ball.require("ball");
  b.SetActive(true);
  eng::Rigidbody2D& body = bodyOf(b);
  // Gravity was 0 while the ball rested; without this line the shot would fly straight and miss
  // the dotted arc.
  body.setGravityScale(1);
  body.addImpulse(GetForceFrom(inputStartPos, touchWorldPoint()));
  isBallThrown = true;
  BallShootMain::Instance.require("BallShootMain").PucanjSnd();
}

void CannonScript::ActivateCollider() {
  ball.require("ball").RequireComponent<eng::Collider2D>().setEnabled(true);
}

void CannonScript::setTrajectoryPoints(glm::vec3 pStartPosition, glm::vec2 pVelocity) {
  // Leaves before the cast below, where a negative count would turn into a huge unsigned number.
  if (numOfTrajectoryPoints <= 0) return;
  float angle = std::atan2(pVelocity.y, pVelocity.x);
  float speed = glm::length(pVelocity);
  float g2 = glm::length(eng::physics2D().gravity());
  size_t dots = std::min(static_cast<size_t>(numOfTrajectoryPoints), trajectoryPoints.size());
  float t = kDotStep;
  for (size_t i = 0; i < dots; ++i, t += kDotStep) {
    eng::Object* dot = trajectoryPoints[i].get();
    if (!dot) continue;
    // Ordinary projectile motion, with gravity's length taken as a downward pull. For a velocity
    // of (6, 6) and a gravity of 9.81, the first dot at t = 0.1 lies 0.6 to the right and about
    // 0.55 up.
    dot->setPosition({pStartPosition.x + std::cos(angle) * speed * t,
                      pStartPosition.y + std::sin(angle) * speed * t - 0.5f * g2 * t * t, kDotDepth});
    if (auto* sprite = dot->GetComponent<eng::SpriteRenderer>()) sprite->setEnabled(true);
    dot->setEulerAngles({0, 0, degrees(std::atan2(pVelocity.y - t * kGravity3D, pVelocity.x))});
  }
}

// Must run before RepositionNextCannon flips activeCannon0: until then the flag names the cannon
// that fired, and the other one is the catcher whose animation plays here.
void CannonScript::ballIn() {
  CannonScript& last = Instance.require("CannonScript");
  eng::Ref<eng::Animator>& catching = BallShootMain::activeCannon0 ? last.cannon1 : last.cannon0;
  catching.require("cannon animator").play("cannonAnimback", 0);
}
