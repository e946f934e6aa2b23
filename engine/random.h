// One seedable source of random numbers for the whole game.
#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace eng {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // Whole numbers from lo to hi, both included (hi < lo swaps them).
  int intInclusive(int lo, int hi);
  // Whole numbers from lo up to, not including, hi; lo when hi <= lo.
  int intBelow(int lo, int hi);
  // A real number between a and b, both ends possible; reversed bounds allowed.
  float between(float a, float b);
  float value() { return between(0.f, 1.f); }
  glm::vec2 insideUnitCircle();

 private:
  uint64_t next() { return gen_(); }
  std::mt19937_64 gen_;
};

namespace Random {
RandomSource& source();
inline int intInclusive(int lo, int hi) { return source().intInclusive(lo, hi); }
inline int intBelow(int lo, int hi) { return source().intBelow(lo, hi); }
inline float between(float a, float b) { return source().between(a, b); }
inline float value() { return source().value(); }
inline glm::vec2 insideUnitCircle() { return source().insideUnitCircle(); }
}  // namespace Random

}  // namespace eng
