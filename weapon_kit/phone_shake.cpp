/*
 * Detects a jerk by comparing each accelerometer reading with its smoothed history, and makes or
 * removes the hint asking for one.
 */
#include "weapon_kit/phone_shake.h"

#include <algorithm>
#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"

namespace mech {

// Seeds the filter; from zero, the steady pull of gravity would itself count as straying.
void PhoneShake::start() { lowPassValue_ = eng::Input::acceleration(); }

bool PhoneShake::jerked() {
  const float factor = std::clamp(kUpdateInterval / kKernelWidthInSeconds, 0.f, 1.f);
  glm::vec3 reading = eng::Input::acceleration();
  lowPassValue_ += (reading - lowPassValue_) * factor;
  // Measured after the filter has moved 1/60 of the way: a jump of 3 leaves 2.95, whose square,
  // about 8.7, meets the threshold.
  glm::vec3 delta = reading - lowPassValue_;
  if (glm::dot(delta, delta) < threshold_) return false;
  eng::Log::info("Shake event detected at time " + std::to_string(eng::Time::time()));
  return true;
}

bool showShakeHint(Lookups& look, const std::string& hint) {
  eng::Object* holder = look.object("MasterParent");
  if (!holder || eng::Find(hint + "(Clone)")) return false;
  if (!eng::E().hasTemplate(hint)) {
    look.missing("shake-hint template '" + hint + "'");
    return false;
  }
  return eng::Instantiate(hint, holder->position(), glm::quat(1, 0, 0, 0), holder) != nullptr;
}

void dropShakeHint(const std::string& hint) {
  if (eng::Object* copy = eng::Find(hint + "(Clone)")) eng::Destroy(copy);
}

}  // namespace mech
