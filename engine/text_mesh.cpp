/*
 * Estimates the box of a text from its line count and longest line.
 */
#include "engine/text_mesh.h"

#include <algorithm>

#include "engine/object.h"

namespace eng {

Bounds TextMesh::bounds() const {
  size_t lines = 1, widest = 0, run = 0;
  for (char ch : text_) {
    if (ch == '\n') {
      ++lines;
      run = 0;
    } else {
      widest = std::max(widest, ++run);
    }
  }
  // "12" over "345" at size 1 gives halves 0.75 and 1.
  glm::vec3 half(0.25f * size_ * static_cast<float>(widest), 0.5f * size_ * static_cast<float>(lines), 0.f);
  return Bounds::around(gameObject().localToWorld(), -half, half);
}

}  // namespace eng
