/*
 * Shapes raw 64-bit draws into ints, floats and points; each draw advances the shared generator,
 * so call order decides the results.
 */
#include "engine/random.h"

#include <cmath>
#include <utility>

namespace eng {

int RandomSource::intInclusive(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // Worked in 64 bits because the full int range holds 2^32 values; lo = -2, hi = 3 gives 6.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

int RandomSource::intBelow(int lo, int hi) {
  if (hi <= lo) return lo;
  return intInclusive(lo, hi - 1);
}

float RandomSource::between(float a, float b) {
  // 24 random bits give every float step of [0, 1] including both ends.
  double u = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
  if (u > 1.0) u = 1.0;
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

glm::vec2 RandomSource::insideUnitCircle() {
  for (;;) {
    glm::vec2 p(between(-1.f, 1.f), between(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

}  // namespace eng
