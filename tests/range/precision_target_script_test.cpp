/*
 * Steps frames and reads the precision target's position to learn whether it sweeps, stands still
 * or has stopped. The sweep reaches twice the target's scale to each side, so limits are computed
 * from the scale and not written as fixed numbers.
 */
#include "range/precision_target_script.h"

#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct TargetMotion : kit::Range {
  Object& target() { return *range().precisionTarget; }
  // The farthest the target went left and right over some seconds.
  std::pair<float, float> span(double seconds) {
    // Both ends begin at the present position, so a target that never moves gives two equal
    // values.
    float lo = target().position().x, hi = lo;
    for (double t = 0; t < seconds; t += d.delta()) {
      d.frame();
      lo = std::min(lo, target().position().x);
      hi = std::max(hi, target().position().x);
    }
    return {lo, hi};
  }
};

TEST_F(TargetMotion, OnHighSniperLevelsTheTargetGoesBackAndForthBetweenTwiceItsScale) {
  openLevel(1, 20);
  play(1, 20);
  const float s = target().localScale().x;
  auto [lo, hi] = span(2.5 / s + 1);  // at its scale a unit a second each way
  EXPECT_NEAR(lo, -2 * s, 1e-4);
  EXPECT_NEAR(hi, 2 * s, 1e-4);
  EXPECT_EQ(target().position().z, 1.f);
}

TEST_F(TargetMotion, APistolTargetStandsStillUpToLevelThirtyAndMovesFromLevelThirtyOne) {
  // Levels count from 0 here: 29 and 30 are the thirtieth and the thirty-first.
  openLevel(4, 29);
  openLevel(4, 30);
  play(4, 29);
  auto [lo, hi] = span(2);
  EXPECT_EQ(lo, 0.f);
  EXPECT_EQ(hi, 0.f);
  key(Key::Back);
  chooseLevel(30);
  start();
  auto [lo2, hi2] = span(1);
  EXPECT_LT(lo2, 0.f);
  // The right limit is read from the script, since one second need not be enough to reach it.
  EXPECT_EQ(target().RequireComponent<PrecisionTargetScript>().rightX, 2 * target().localScale().x);
}

TEST_F(TargetMotion, TheRoundsEndStopsTheTarget) {
  openLevel(4, 30);
  play(4, 30);
  for (int i = 0; i < 6; ++i) fireAt(centre());
  d.seconds(2);  // lowered out of sight and raised away
  const float x = target().position().x;
  d.seconds(1);
  EXPECT_EQ(target().position().x, x);
}

}  // namespace
