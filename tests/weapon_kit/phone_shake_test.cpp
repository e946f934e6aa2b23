// A jerk of the phone: a reading that strays from the filtered one by the
// threshold (squared) is one; a steady reading, however large, is not for
// long, as the filter follows it.
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "weapon_kit/phone_shake.h"

using namespace eng;

namespace {

// The frames of `n` in which the reading `g` counts as a jerk.
int jerkFrames(TestDriver& d, mech::PhoneShake& shake, glm::vec3 g, int n) {
  d.setAcceleration(g);
  int jerks = 0;
  for (int i = 0; i < n; ++i) {
    d.frame();
    if (shake.jerked()) ++jerks;
  }
  return jerks;
}

TEST(PhoneShake, AJumpPastTheThresholdIsAJerkUntilTheFilterCatchesUp) {
  TestDriver d;
  d.setAcceleration({0, 0, -1});
  d.frame();
  mech::PhoneShake shake(2.6f);
  shake.start();
  EXPECT_EQ(jerkFrames(d, shake, {0, 0, -1}, 10), 0) << "the phone lying still";
  EXPECT_EQ(jerkFrames(d, shake, {1.5f, 0, -1}, 10), 0) << "1.5² is below 2.6";
  const int frames = jerkFrames(d, shake, {4, 0, -1}, 120);
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 120) << "a steady reading stops counting once the filter follows it";
  EXPECT_TRUE(d.logged("Shake event detected at time "));
}

}  // namespace
