// Flat geometry of the 2D colliders: convex shapes (polygons of up to eight
// corners, circles, segments) in some plane space, the affine maps that carry
// them from a collider's own space into the world or into a body's frame, and
// the tests the queries and the trigger pass run on them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

// p -> m * p + t
struct Affine2 {
  glm::mat2 m{1.f};
  glm::vec2 t{0.f};
  glm::vec2 apply(glm::vec2 p) const { return m * p + t; }
};
Affine2 operator*(const Affine2& a, const Affine2& b);
bool nearlyEqual(const Affine2& a, const Affine2& b);

// A rigid 2D placement: where a body sits and how far it is turned (radians).
struct Pose2 {
  glm::vec2 position{0.f};
  float angle = 0;
  Affine2 inverse() const;
};

struct Convex2D {
  enum Kind : uint8_t { Polygon, Circle, Segment };
  Kind kind = Polygon;
  uint8_t count = 0;  // corners of a polygon, 2 for a segment, 1 (the centre) for a circle
  float radius = 0;   // circles only
  std::array<glm::vec2, 8> v{};

  static Convex2D circle(glm::vec2 centre, float radius);
  static Convex2D segment(glm::vec2 a, glm::vec2 b);
  static Convex2D polygon(const glm::vec2* pts, int n);  // n <= 8, convex
};

// The shape carried by the map. A circle keeps its shape and takes the larger
// of the two axis scales.
Convex2D mapped(const Convex2D& p, const Affine2& a);

// Whether the physics library can take the shape: finite, corners welded the
// way the library welds them, and neither flat nor vanishing. Cleans it up.
bool usable(Convex2D& p);

// Splits a simple polygon (either winding) into convex shapes of at most eight
// corners; false when it could not be split completely (self-crossing).
bool splitConvex(const std::vector<glm::vec2>& polygon, std::vector<Convex2D>& out);

void extendBounds(const Convex2D& p, glm::vec2& lo, glm::vec2& hi);
bool contains(const Convex2D& p, glm::vec2 point);  // segments contain nothing
bool overlaps(const Convex2D& a, const Convex2D& b);
// The first crossing of the ray within maxDistance: distance along the unit
// direction and the surface normal there.
bool raycast(const Convex2D& p, glm::vec2 origin, glm::vec2 direction, float maxDistance, float& distance,
             glm::vec2& normal);

}  // namespace eng
