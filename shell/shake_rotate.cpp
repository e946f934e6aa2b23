/*
 * Eases the object's rotation toward `rotate` degrees about the z axis, looking `_init` up first
 * when the scene left it unset.
 */
#include "shell/shake_rotate.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "shell/main_init.h"

void shakeRotate::Start() {
  if (!init || main_init::checkKontrole_b.size() == 0) return;
  slowMotion = main_init::checkKontrole_b[Flag::kSlowMotion];
  mirror = main_init::checkKontrole_b[Flag::kMirror];
}

void shakeRotate::Update() {
  if (!init) {
    init = eng::Find("_init");
    return;
  }
  const glm::vec3 forward(0, 0, 1);
  glm::vec3 axis = forward;
  float rate = kSlowMotionRate;
  if (!slowMotion) {
    axis = mirror ? -forward : forward;
    rate = std::clamp(rotateFloat, 0.f, 1.f);
  }
  glm::quat target = glm::angleAxis(glm::radians(rotate), axis);
  // With a rate of 0.5, a gap of 40 degrees shrinks to 20, 10, then 5.
  gameObject().setRotation(glm::slerp(gameObject().rotation(), target, rate));
}
