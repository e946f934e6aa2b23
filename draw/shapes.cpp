#include "draw/shapes.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

constexpr float kPi = 3.14159265358979f;

// Quarter-circle corners: enough points that a button's corner looks round.
constexpr int kCornerSteps = 6;

void arc(Outline& out, glm::vec2 centre, glm::vec2 radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
}

uint8_t channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * 255.f));
}

}  // namespace

// A shape whose points ran off to infinity (a part flung away, a transform
// scaled to nothing) is left out rather than handed to the rasteriser.
bool drawable(const Outline& pixels) {
  constexpr float kFar = 1e6f;
  for (glm::vec2 p : pixels)
    if (!(std::abs(p.x) < kFar && std::abs(p.y) < kFar)) return false;
  return pixels.size() >= 2;
}

Outline rectOutline(glm::vec2 lo, glm::vec2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

Outline roundedOutline(glm::vec2 lo, glm::vec2 hi, float radius) {
  glm::vec2 size = glm::abs(hi - lo);
  float r = std::min(radius, 0.5f * std::min(size.x, size.y));
  if (r <= 0.f) return rectOutline(lo, hi);
  glm::vec2 a = glm::min(lo, hi) + r, b = glm::max(lo, hi) - r;
  Outline out;
  arc(out, {b.x, a.y}, {r, r}, -kPi / 2, 0, kCornerSteps);
  arc(out, b, {r, r}, 0, kPi / 2, kCornerSteps);
  arc(out, {a.x, b.y}, {r, r}, kPi / 2, kPi, kCornerSteps);
  arc(out, a, {r, r}, kPi, 1.5f * kPi, kCornerSteps);
  return out;
}

Outline partOutline(eng::PartKind kind, glm::vec2 lo, glm::vec2 hi) {
  switch (kind) {
    case eng::PartKind::Grip: {
      glm::vec2 size = glm::abs(hi - lo);
      return roundedOutline(lo, hi, 0.25f * std::min(size.x, size.y));
    }
    case eng::PartKind::Round:
    case eng::PartKind::Case:
      return capsuleOutline(lo, hi);
    case eng::PartKind::Flash:
      return starOutline(lo, hi);
    case eng::PartKind::Smoke:
      return ellipseOutline(lo, hi);
    default:
      return rectOutline(lo, hi);
  }
}

Outline capsuleOutline(glm::vec2 lo, glm::vec2 hi) {
  glm::vec2 size = glm::abs(hi - lo);
  return roundedOutline(lo, hi, 0.5f * std::min(size.x, size.y));
}

Outline ellipseOutline(glm::vec2 lo, glm::vec2 hi) {
  Outline out;
  arc(out, (lo + hi) * 0.5f, glm::abs(hi - lo) * 0.5f, 0, 2 * kPi, 32);
  out.pop_back();  // the first point again
  return out;
}

Outline starOutline(glm::vec2 lo, glm::vec2 hi) {
  constexpr int kSpikes = 8;
  glm::vec2 centre = (lo + hi) * 0.5f, radius = glm::abs(hi - lo) * 0.5f;
  Outline out;
  for (int i = 0; i < 2 * kSpikes; ++i) {
    float a = kPi * static_cast<float>(i) / kSpikes;
    float reach = i % 2 == 0 ? 1.f : 0.45f;
    out.push_back(centre + radius * reach * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

Outline convexHull(std::vector<glm::vec2> p) {
  std::sort(p.begin(), p.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  Outline hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {  // lower half, then upper half (monotone chain)
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  hull.resize(k - 1);
  return hull;
}

SDL_Color toSdl(const eng::Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_Color edgeOf(SDL_Color c) {
  auto darker = [](uint8_t v) { return static_cast<uint8_t>(v * 3 / 5); };
  return {darker(c.r), darker(c.g), darker(c.b), c.a};
}

void fill(SDL_Renderer* r, const Outline& pixels, SDL_Color c) {
  if (pixels.size() < 3 || c.a == 0 || !drawable(pixels)) return;
  glm::vec2 centre(0.f);
  for (glm::vec2 p : pixels) centre += p;
  centre /= static_cast<float>(pixels.size());
  // One triangle a call: SDL takes two neighbouring triangles of one call
  // for a rectangle when they look like one, and fills the wrong box.
  for (size_t i = 0; i < pixels.size(); ++i) {
    glm::vec2 a = pixels[i], b = pixels[(i + 1) % pixels.size()];
    const SDL_Vertex v[3] = {
        {{centre.x, centre.y}, c, {0, 0}}, {{a.x, a.y}, c, {0, 0}}, {{b.x, b.y}, c, {0, 0}}};
    SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
  }
}

void stroke(SDL_Renderer* r, const Outline& pixels, SDL_Color c) {
  if (c.a == 0 || !drawable(pixels)) return;
  std::vector<SDL_FPoint> pts;
  pts.reserve(pixels.size() + 1);
  for (glm::vec2 p : pixels) pts.push_back({p.x, p.y});
  pts.push_back(pts.front());
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLinesF(r, pts.data(), static_cast<int>(pts.size()));
}

void fillRounded(SDL_Renderer* r, const SDL_FRect& box, float radius, SDL_Color c, bool edge) {
  Outline o = roundedOutline({box.x, box.y}, {box.x + box.w, box.y + box.h}, radius);
  fill(r, o, c);
  if (edge) stroke(r, o, edgeOf(c));
}

}  // namespace draw
