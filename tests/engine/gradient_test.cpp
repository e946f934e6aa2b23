/*
 * Checks the colours Gradient::evaluate gives before, at, between and beyond its keys, and without
 * any.
 */
#include "engine/gradient.h"

#include <gtest/gtest.h>

using eng::Color;
using eng::Gradient;

namespace {

TEST(Gradient, BlendsBetweenItsKeysAndHoldsBeyondTheEnds) {
  // The later key is given first, so the keys' order in the list must not matter.
  Gradient g({{.time = 1, .color = {0, 0, 1, 1}}, {.time = 0.25f, .color = {1, 0, 0, 1}}});
  EXPECT_EQ(g.evaluate(0), Color(1, 0, 0, 1)) << "before the first key";
  EXPECT_EQ(g.evaluate(0.25f), Color(1, 0, 0, 1));
  // Halfway between the keys: (0.625 - 0.25) / 0.75 = 0.5.
  Color mid = g.evaluate(0.625f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_EQ(g.evaluate(1), Color(0, 0, 1, 1));
  EXPECT_EQ(g.evaluate(2), Color(0, 0, 1, 1)) << "past the last key";
}

TEST(Gradient, WithoutKeysIsWhiteAndTwoKeysAtOnePointStepThere) {
  EXPECT_EQ(Gradient().evaluate(0.5f), Color(1.f));
  Gradient step({{.time = 0.5f, .color = {0, 0, 0, 1}}, {.time = 0.5f, .color = {1, 1, 1, 1}}});
  EXPECT_EQ(step.evaluate(0.4f), Color(0, 0, 0, 1));
  EXPECT_EQ(step.evaluate(0.6f), Color(1, 1, 1, 1));
}

}  // namespace
