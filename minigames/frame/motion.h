// Small motion rules the mini-games share: a straight step toward a point
// that never overshoots it, and equality within the float tolerance.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace minigames {

// `from` moved straight toward `to` by at most `maxStep`; `to` itself once
// it is within reach.
template <glm::length_t N>
glm::vec<N, float> moveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
  glm::vec<N, float> way = to - from;
  float length = glm::length(way);
  if (length <= maxStep || length == 0.f) return to;
  return from + way / length * maxStep;
}

// Equal but for rounding: within a millionth of the larger, or a few of the
// smallest steps a float takes near zero.
inline bool approximately(float a, float b) {
  float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace minigames
