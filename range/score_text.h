// How the range writes and rounds its numbers, whatever the locale: scores
// with two decimals, required scores in their shortest form, and rounding
// that takes halves to the even neighbour.
#pragma once

#include <string>

namespace range {

// "0.00": 7.25 -> "7.25", 10 -> "10.00".
std::string twoDecimals(float v);
// The shortest text that reads back as the same float: 45 -> "45", 7.5 -> "7.5".
std::string shortest(float v);
// To hundredths, halves to even, worked in double precision.
float roundToHundredths(double v);
// To the nearest whole number, halves to even.
long roundToWhole(double v);

}  // namespace range
