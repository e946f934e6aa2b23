// The weapon tilts the parts write: the gun view's follower `shakeRotate`
// on "MasterParent", and machine-gun set B's own `mg_shakeRotate`. A part
// writes the target angle and the rate of its set's tilt (`Tilt::rotate`,
// `Tilt::rotateFloat`); a jolt is a table of such writes, each after a wait.
#pragma once

#include <span>

#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

namespace mech {

template <class Tilt>
void tiltTo(float angle, float rate) {
  Tilt::rotate = angle;
  Tilt::rotateFloat = rate;
}

// Wait `wait` seconds, then turn toward `angle` degrees at `rate` a frame.
struct TiltStep {
  double wait;
  float angle;
  float rate;
};

// The steps of a jolt in turn. A follower given is switched on before the
// first step and off `settle` seconds after the last; without one nothing
// is switched.
template <class Tilt>
eng::Routine jolt(std::span<const TiltStep> steps, eng::Ref<eng::Component> follower = {},
                  double settle = 0) {
  setEnabled(follower.get(), true);
  for (const TiltStep& s : steps) {
    co_await eng::Seconds(s.wait);
    tiltTo<Tilt>(s.angle, s.rate);
  }
  if (!follower) co_return;
  co_await eng::Seconds(settle);
  setEnabled(follower.get(), false);
}

}  // namespace mech
