// The mini-games' camera helper: follows a target on the physics steps by
// critically damped smoothing, shakes the view on request and asks the
// phone for a vibration. The games reach it through its process-wide
// Instance, which reads empty in a scene without one: the shake is then
// skipped and the vibration still asked for.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace minigames {

// Moves `current` toward `target` by critically damped smoothing over
// `smoothTime`, carrying the smoothing velocity from call to call; never
// past the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace minigames

class CameraFollow : public eng::Component {
  ENG_COMPONENT(CameraFollow)
 public:
  static inline eng::Ref<CameraFollow> Instance;  // the last one created

  glm::vec2 velocity{0.f};
  float smoothTimeY = 0.2f;
  float smoothTimeX = 0.2f;
  eng::Ref<eng::Object> player;  // the target followed
  float shakeTimer = 0;          // the view shakes while this is 0 or more
  float shakeAmount = 0;         // world units
  bool stickBridge = false;      // the camera starts at height 1

  void ShakeCamera(float shakePwr, float shakeDur);
  void Vibrate();

  // What the games call: the shake where there is a camera helper, the
  // vibration in any case.
  static void shake(float shakePwr, float shakeDur);
  static void vibrate();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  static eng::OpTable MakeOps();

 private:
  void placeAtStart();
};
