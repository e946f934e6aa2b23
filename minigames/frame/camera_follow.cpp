/*
 * Moves the camera in two ways: FixedUpdate eases it toward the player, and Update adds random
 * offsets while a shake lasts. Both write the same position, and the static entry points reach the
 * camera through Instance.
 */
#include "minigames/frame/camera_follow.h"

#include <algorithm>

#include "engine/random.h"
#include "services/host_names.h"

namespace minigames {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  float omega = 2.f / std::max(smoothTime, 1e-4f);
  float x = omega * dt;
  // Approximates exp(-x), the decay over this step. From 0 toward 10 at rest, with smoothTime 0.2
  // and dt 0.02, omega is 10 and e about 0.819, giving a position near 0.17 and a velocity near
  // 16.4.
  float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float tmp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * tmp) * e;
  float out = target + (change + tmp) * e;
  // True once the step has passed the target from either side; the result is then pinned there at
  // rest.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = 0.f;
  }
  return out;
}

}  // namespace minigames

eng::OpTable CameraFollow::MakeOps() { return {{"Vibrate", &CameraFollow::Vibrate}}; }

void CameraFollow::Awake() {
  Instance = this;
  placeAtStart();
}

void CameraFollow::OnEnable() { placeAtStart(); }

void CameraFollow::placeAtStart() { gameObject().setPosition({0.f, stickBridge ? 1.f : 0.f, -10.f}); }

void CameraFollow::FixedUpdate() {
  eng::Object* target = player.get();
  // Without a target the camera holds its place.
  if (!target) return;
  glm::vec3 at = gameObject().position();
  glm::vec3 to = target->position();
  float dt = eng::Time::deltaTime();
  at.x = minigames::smoothDamp(at.x, to.x, velocity.x, smoothTimeX, dt);
  at.y = minigames::smoothDamp(at.y, to.y, velocity.y, smoothTimeY, dt);
  gameObject().setPosition(at);
}

void CameraFollow::Update() {
  if (shakeTimer < 0) return;
  glm::vec2 p = eng::Random::insideUnitCircle() * shakeAmount;
  gameObject().setPosition(gameObject().position() + glm::vec3(p, 0.f));
  shakeTimer -= eng::Time::deltaTime();
}

void CameraFollow::ShakeCamera(float shakePwr, float shakeDur) {
  shakeTimer = shakeDur;
  shakeAmount = shakePwr;
}

void CameraFollow::Vibrate() { vibrate(); }

void CameraFollow::shake(float shakePwr, float shakeDur) {
  if (CameraFollow* c = Instance.get()) c->ShakeCamera(shakePwr, shakeDur);
}

void CameraFollow::vibrate() { eng::HostBridge::call(host_method::Vibrate, ""); }
