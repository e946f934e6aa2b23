#include "range/score_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace range {

std::string twoDecimals(float v) {
  char buf[64];
  // printf rounds the exact binary value, and a true tie to even.
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

std::string shortest(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : twoDecimals(v);
}

float roundToHundredths(double v) { return static_cast<float>(std::nearbyint(v * 100.0) / 100.0); }

long roundToWhole(double v) { return std::lrint(v); }

}  // namespace range
