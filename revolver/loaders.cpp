/*
 * Tips the weapon through two values shared in shakeRotate, first -1 at rate 0.09, then 0 at rate
 * 0.2; the last writer wins.
 */
#include "revolver/loaders.h"

#include "shell/shake_rotate.h"

namespace revolver {

namespace {

constexpr double kTipped = 0.13;
constexpr float kTilt = -1, kTiltRate = 0.09f, kBackRate = 0.2f;

}  // namespace

eng::Routine tiltAsItGoesIn(double after) {
  co_await eng::Seconds(after);
  shakeRotate::rotate = kTilt;
  shakeRotate::rotateFloat = kTiltRate;
  co_await eng::Seconds(kTipped);
  shakeRotate::rotate = 0;
  shakeRotate::rotateFloat = kBackRate;
}

}  // namespace revolver
