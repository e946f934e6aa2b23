// A jerk of the phone, as the parts that answer one read it: each frame the
// accelerometer's reading goes into a low-pass filter (an update interval of
// 1/60 s over a kernel of 1 s), and a frame whose reading strays from the
// filtered value by at least the threshold (the square of the distance)
// is a jerk. Every such frame logs "Shake event detected at time " and the
// game time; what a jerk does, and how often, is the part's.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "weapon_kit/part_kit.h"

namespace mech {

class PhoneShake {
 public:
  explicit PhoneShake(float threshold) : threshold_(threshold) {}

  // The filter starts from the reading of this moment.
  void start();
  // Feeds this frame's reading; true on a jerk.
  bool jerked();
  void setThreshold(float t) { threshold_ = t; }
  float threshold() const { return threshold_; }

  static constexpr float kUpdateInterval = 1.f / 60.f;
  static constexpr float kKernelWidthInSeconds = 1.f;

 private:
  float threshold_;
  glm::vec3 lowPassValue_{0.f};
};

// The hint that asks the player to shake the phone: the template of that
// name made under "MasterParent" at its place, unless its copy (the name
// and "(Clone)") is there already. False when none was made; a missing
// holder or template is logged.
bool showShakeHint(Lookups& look, const std::string& hint);
// Its copy destroyed, if there is one.
void dropShakeHint(const std::string& hint);

}  // namespace mech
