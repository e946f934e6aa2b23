/*
 * Checks how scores are rounded and written as text, with exact halves going to the even
 * neighbour.
 */
#include "range/score_text.h"

#include <gtest/gtest.h>

using namespace range;

namespace {

TEST(ScoreText, WritesTwoDecimalsAndShortestFormsAndRoundsHalvesToEven) {
  EXPECT_EQ(twoDecimals(7.25f), "7.25");
  EXPECT_EQ(twoDecimals(10), "10.00");
  EXPECT_EQ(twoDecimals(7.125f), "7.12") << "an exact half goes to the even hundredth";
  // 7.125 and 7.375 are exact in binary, so both are true halves: 712.5 goes down to 712, 737.5 up
  // to 738.
  EXPECT_EQ(twoDecimals(7.375f), "7.38");
  EXPECT_EQ(shortest(45), "45");
  EXPECT_EQ(shortest(7.5f), "7.5");
  EXPECT_EQ(roundToHundredths(29.996), 30.f);
  EXPECT_EQ(roundToHundredths(7.125), 7.12f);
  EXPECT_EQ(roundToWhole(2.5), 2);
  EXPECT_EQ(roundToWhole(3.5), 4);
  EXPECT_EQ(roundToWhole(375.0), 375);
}

}  // namespace
