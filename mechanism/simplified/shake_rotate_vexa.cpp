#include "mechanism/simplified/shake_rotate_vexa.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "shell/main_init.h"

void shakeRotateVexa::Update() {
  // Until the gun view has applied the settings, slow motion counts as off.
  const bool slow = main_init::checkKontrole_b[Flag::kSlowMotion];
  const float rate = slow ? kSlowMotionRate : std::clamp(rotateFloat, 0.f, 1.f);
  const glm::quat target = glm::angleAxis(glm::radians(static_cast<float>(rotate)), glm::vec3(0, 0, 1));
  gameObject().setRotation(glm::slerp(gameObject().rotation(), target, rate));
}
