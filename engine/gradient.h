// A colour gradient: colours at points from 0 to 1, blended in between and
// held beyond the first and the last.
#pragma once

#include <vector>

#include "engine/sprite.h"

namespace eng {

struct GradientKey {
  float time = 0;  // 0..1
  Color color{1.f};
};

class Gradient {
 public:
  Gradient() = default;
  // The keys in any order; none gives white.
  explicit Gradient(std::vector<GradientKey> keys);
  const std::vector<GradientKey>& keys() const { return keys_; }
  Color evaluate(float t) const;

 private:
  std::vector<GradientKey> keys_;  // by time
};

}  // namespace eng
