/*
 * Sorts colour keys once, when the gradient is built, so that evaluate() can find the two
 * neighbours of a time by binary search.
 */
#include "engine/gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep their given order.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float t) const {
  if (keys_.empty()) return Color(1.f);
  if (t <= keys_.front().time) return keys_.front().color;
  if (t >= keys_.back().time) return keys_.back().color;
  // For t between the end times, next has a key before it. With times 0.2 and 0.6, t = 0.3 gives f
  // = 0.25.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const GradientKey& k) { return v < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (t - prev->time) / span : 1.f;
  return prev->color + (next->color - prev->color) * f;
}

}  // namespace eng
