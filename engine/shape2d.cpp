/*
 * Provides the plane geometry for colliders: transforms, convex pieces, and tests on them.
 * Outlines are cut by splitConvex into polygons of at most eight corners, mapped carries a piece
 * through a transform, and usable cleans it and tells whether it is large enough to be a shape.
 * The queries contains, overlaps and raycast expect their pieces in one common space, which is why
 * Box2D gets identity transforms. Apart from the pieces and results passed in by reference, no
 * state is kept between calls.
 */
#include "engine/shape2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace eng {

namespace {

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The shoelace sum: positive for counter-clockwise corners, negative for clockwise ones.
float signedArea(const glm::vec2* v, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) a += cross(v[i], v[(i + 1) % n]);
  return a * 0.5f;
}

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }

// Corners closer than this are one corner; the library welds at half of it,
// so a shape that passes here is never collapsed by it into a stand-in box.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

}  // namespace

// The right-hand transform is applied first: a.m * (b.m * p + b.t) + a.t.
Affine2 operator*(const Affine2& a, const Affine2& b) { return {a.m * b.m, a.m * b.t + a.t}; }

bool nearlyEqual(const Affine2& a, const Affine2& b) {
  // The tolerance grows with the values, so large coordinates are not held to a precision that
  // floats lack. A NaN on either side compares as different.
  auto close = [](float x, float y) { return std::abs(x - y) <= 1e-5f * (1.f + std::abs(x) + std::abs(y)); };
  return close(a.m[0][0], b.m[0][0]) && close(a.m[0][1], b.m[0][1]) && close(a.m[1][0], b.m[1][0]) &&
         close(a.m[1][1], b.m[1][1]) && close(a.t.x, b.t.x) && close(a.t.y, b.t.y);
}

Affine2 Pose2::inverse() const {
  float c = std::cos(angle), s = std::sin(angle);
  glm::mat2 rt(c, -s, s, c);  // the transposed rotation, columns first
  // The position is turned as well, because the rotation is applied before the offset. For
  // position (2, 0) and a quarter turn, the world point (2, 1) becomes (1, 0).
  return {rt, -(rt * position)};
}

Convex2D Convex2D::circle(glm::vec2 centre, float radius) {
  Convex2D p;
  p.kind = Circle;
  p.count = 1;
  p.v[0] = centre;
  p.radius = radius;
  return p;
}

Convex2D Convex2D::segment(glm::vec2 a, glm::vec2 b) {
  Convex2D p;
  p.kind = Segment;
  p.count = 2;
  p.v[0] = a;
  p.v[1] = b;
  return p;
}

Convex2D Convex2D::polygon(const glm::vec2* pts, int n) {
  Convex2D p;
  p.kind = Polygon;
  // Corners past the eighth are dropped, so longer outlines have to go through splitConvex.
  p.count = static_cast<uint8_t>(std::min(n, 8));
  std::copy(pts, pts + p.count, p.v.begin());
  return p;
}

Convex2D mapped(const Convex2D& p, const Affine2& a) {
  Convex2D out = p;
  for (int i = 0; i < p.count; ++i) out.v[i] = a.apply(p.v[i]);
  // A circle stays a circle under uneven scale and takes the larger one: radius 1 scaled by (2, 3)
  // becomes 3.
  if (p.kind == Convex2D::Circle) out.radius = p.radius * std::max(glm::length(a.m[0]), glm::length(a.m[1]));
  return out;
}

// May change p: a polygon that passes loses its near-duplicate corners, so a square with one
// corner given twice goes from 5 to 4. When it returns false, p is left as it was.
bool usable(Convex2D& p) {
  for (int i = 0; i < p.count; ++i)
    if (!finite(p.v[i])) return false;
  switch (p.kind) {
    case Convex2D::Circle:
      return std::isfinite(p.radius) && p.radius > 0;
    case Convex2D::Segment:
      return glm::distance(p.v[0], p.v[1]) >= kWeld;
    case Convex2D::Polygon: {
      std::array<glm::vec2, 8> kept{};
      int n = 0;
      for (int i = 0; i < p.count; ++i) {
        bool near = false;
        for (int j = 0; j < n && !near; ++j) near = glm::distance(p.v[i], kept[j]) < kWeld;
        if (!near) kept[n++] = p.v[i];
      }
      // Checked after the merge, since corners that were distinct on paper may leave fewer than
      // three or a mere sliver.
      if (n < 3 || std::abs(signedArea(kept.data(), n)) < kMinArea) return false;
      p.v = kept;
      p.count = static_cast<uint8_t>(n);
      return true;
    }
  }
  return false;
}

namespace {

// True when no two turns go opposite ways. Straight corners have no sign and are skipped, and
// either winding is accepted.
bool isConvex(const std::vector<glm::vec2>& v) {
  int n = static_cast<int>(v.size());
  int sign = 0;
  for (int i = 0; i < n; ++i) {
    float c = cross(v[(i + 1) % n] - v[i], v[(i + 2) % n] - v[(i + 1) % n]);
    int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
    if (s == 0) continue;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  return true;
}

// Expects a, b, c counter-clockwise; points on an edge count as inside.
bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

// Appends to out without clearing it. An empty outline succeeds with no pieces, while one or two
// corners fail. A false return can leave triangles already cut in out.
bool splitConvex(const std::vector<glm::vec2>& polygon, std::vector<Convex2D>& out) {
  int n = static_cast<int>(polygon.size());
  if (n < 3) return n == 0;
  if (n <= 8 && isConvex(polygon)) {
    out.push_back(Convex2D::polygon(polygon.data(), n));
    return true;
  }
  // Ear clipping on the counter-clockwise order.
  std::vector<glm::vec2> v = polygon;
  // The ear test and insideTriangle both read a left turn as convex, so clockwise input is
  // reversed first.
  if (signedArea(v.data(), n) < 0) std::reverse(v.begin(), v.end());
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;
  size_t guard = 0;
  size_t i = 0;
  while (idx.size() > 3) {
    // Counts the corners tried since the last ear; once it exceeds the number left, a full round
    // has found none.
    if (guard++ > idx.size()) return false;  // no ear left: the outline crosses itself
    size_t m = idx.size();
    glm::vec2 a = v[idx[(i + m - 1) % m]], b = v[idx[i % m]], c = v[idx[(i + 1) % m]];
    bool ear = cross(b - a, c - b) > 0;
    for (size_t k = 0; ear && k < m; ++k) {
      int j = idx[k];
      // The candidate's own corners lie on the triangle and would always count as inside.
      if (j == idx[(i + m - 1) % m] || j == idx[i % m] || j == idx[(i + 1) % m]) continue;
      ear = !insideTriangle(v[j], a, b, c);
    }
    if (ear) {
      glm::vec2 tri[3] = {a, b, c};
      out.push_back(Convex2D::polygon(tri, 3));
      // Each ear removes one corner, so an outline of 10 gives 7 ears and the last triangle, 8
      // pieces in all.
      idx.erase(idx.begin() + static_cast<long>(i % m));
      guard = 0;
    } else {
      ++i;
    }
    i %= idx.size();
  }
  glm::vec2 tri[3] = {v[idx[0]], v[idx[1]], v[idx[2]]};
  out.push_back(Convex2D::polygon(tri, 3));
  return true;
}

// Only ever widens lo and hi, so the caller must give them starting values.
void extendBounds(const Convex2D& p, glm::vec2& lo, glm::vec2& hi) {
  float r = p.kind == Convex2D::Circle ? p.radius : 0.f;
  for (int i = 0; i < p.count; ++i) {
    lo = glm::min(lo, p.v[i] - r);
    hi = glm::max(hi, p.v[i] + r);
  }
}

bool contains(const Convex2D& p, glm::vec2 point) {
  switch (p.kind) {
    case Convex2D::Circle:
      return glm::distance(p.v[0], point) <= p.radius;
    case Convex2D::Segment:
      return false;
    case Convex2D::Polygon: {
      bool pos = false, neg = false;
      for (int i = 0; i < p.count; ++i) {
        float c = cross(p.v[(i + 1) % p.count] - p.v[i], point - p.v[i]);
        pos |= c > 0;
        neg |= c < 0;
      }
      // The point is outside only if it lies left of one edge and right of another. This works for
      // both windings, and points on the border count as inside.
      return !(pos && neg);
    }
  }
  return false;
}

namespace {

// Exact shapes for the distance test: polygons without the library's skin.
void setProxy(b2DistanceProxy& proxy, b2Vec2* pts, const Convex2D& p) {
  for (int i = 0; i < p.count; ++i) pts[i] = toB2(p.v[i]);
  // The proxy points at pts without copying, so the caller's array must outlive the distance call.
  proxy.m_vertices = pts;
  proxy.m_count = p.count;
  proxy.m_radius = p.kind == Convex2D::Circle ? p.radius : 0.f;
}

}  // namespace

bool overlaps(const Convex2D& a, const Convex2D& b) {
  b2Vec2 pa[8], pb[8];
  b2DistanceInput in;
  setProxy(in.proxyA, pa, a);
  setProxy(in.proxyB, pb, b);
  in.transformA.SetIdentity();
  in.transformB.SetIdentity();
  // Makes the distance run between the circles' rims: radii 1 and 1 with centres 3 apart give 1.
  in.useRadii = true;
  b2SimplexCache cache;
  // An empty cache makes the search start afresh; otherwise uninitialised indices would be read.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  // The small margin absorbs rounding, so shapes that just touch count as overlapping.
  return out.distance < 10.f * b2_epsilon;
}

// The direction should have unit length, or distance is not a true length. Box2D reports no hit on
// a circle or polygon when the ray starts inside it. On false, distance and normal are left
// untouched.
bool raycast(const Convex2D& p, glm::vec2 origin, glm::vec2 direction, float maxDistance, float& distance,
             glm::vec2& normal) {
  b2RayCastInput in;
  in.p1 = toB2(origin);
  in.p2 = toB2(origin + direction * maxDistance);
  in.maxFraction = 1.f;
  b2Transform id;
  id.SetIdentity();
  b2RayCastOutput out;
  bool hit = false;
  switch (p.kind) {
    case Convex2D::Circle: {
      b2CircleShape s;
      s.m_p = toB2(p.v[0]);
      s.m_radius = p.radius;
      hit = s.RayCast(&out, in, id, 0);
      break;
    }
    case Convex2D::Segment: {
      b2EdgeShape s;
      // Two-sided, so the ray hits the segment from either side.
      s.SetTwoSided(toB2(p.v[0]), toB2(p.v[1]));
      hit = s.RayCast(&out, in, id, 0);
      break;
    }
    case Convex2D::Polygon: {
      b2Vec2 pts[8];
      for (int i = 0; i < p.count; ++i) pts[i] = toB2(p.v[i]);
      b2PolygonShape s;
      s.Set(pts, p.count);
      hit = s.RayCast(&out, in, id, 0);
      break;
    }
  }
  if (!hit) return false;
  // The fraction is relative to the whole ray: 0.25 with maxDistance 10 gives 2.5.
  distance = out.fraction * maxDistance;
  normal = {out.normal.x, out.normal.y};
  return true;
}

}  // namespace eng
