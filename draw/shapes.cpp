#include "draw/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

namespace {

// Each pixel row is sampled on this many lines, so that an edge that is
// nearly level shows as a smooth slope, not as steps.
constexpr int kRowSamples = 4;
// Partly covered pixels are drawn in this many shades of the colour.
constexpr int kShades = 8;

// A side of an outline that is not level, its ends in the outline's order
// (a crossing is worked out from the first).
struct Side {
  glm::vec2 a, b;
  float top, bottom;
};

// Where the outlines cross the sample lines, one line after another from the
// top: only the sides that reach a line are looked at.
class Crossings {
 public:
  explicit Crossings(const std::vector<const Outline*>& outlines) {
    for (const Outline* o : outlines)
      for (size_t i = 0; i < o->size(); ++i) {
        glm::vec2 a = (*o)[i], b = (*o)[i + 1 < o->size() ? i + 1 : 0];
        if (a.y != b.y) sides_.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
      }
    std::sort(sides_.begin(), sides_.end(), [](const Side& l, const Side& r) { return l.top < r.top; });
  }

  // The crossings of line y, sorted: between the first and second is inside,
  // and so on (the even-odd rule, so an outline inside another makes a
  // ring). Lines come in increasing y.
  void at(float y, std::vector<float>& out) {
    while (next_ < sides_.size() && sides_[next_].top <= y) active_.push_back(&sides_[next_++]);
    out.clear();
    size_t kept = 0;
    for (const Side* s : active_) {
      if (s->bottom <= y) continue;  // passed: no later line reaches it
      active_[kept++] = s;
      out.push_back(s->a.x + (y - s->a.y) * (s->b.x - s->a.x) / (s->b.y - s->a.y));
    }
    active_.resize(kept);
    std::sort(out.begin(), out.end());
  }

  // The line below which the crossings stay those of the last line asked
  // for, for every line from `from` on (the last line's sides all upright,
  // reaching above `from`, none beginning before it); `from` when they may
  // change at once.
  float unchangedUntil(float from) const {
    float until = next_ < sides_.size() ? sides_[next_].top : std::numeric_limits<float>::max();
    for (const Side* s : active_) {
      if (s->a.x != s->b.x || s->top > from) return from;
      until = std::min(until, s->bottom);
    }
    return until;
  }

 private:
  std::vector<Side> sides_;
  std::vector<const Side*> active_;
  size_t next_ = 0;
};

// What one shape draws: runs of whole pixels, and partly covered pixels by
// their shade, as rectangles: a pixel beside one of its shade in its row
// lengthens it, and rows found alike are added at once.
struct Coverage {
  std::vector<SDL_FRect> spans;
  std::array<std::vector<SDL_FRect>, kShades> edges;
  std::vector<size_t> above, here;  // the spans that end at this row, and at the next one
  float row = -1;

  bool pixels = false;  // the last span is whole pixels added one by one

  // A pixel of a row by how much of it is covered, or a run of whole ones.
  struct Piece {
    int x, width;  // a width of 0: the one pixel
    float covered;
  };
  // The same pieces in `rows` rows from y down.
  void pieces(int y, int rows, const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces)
      if (p.width > 0)
        run(p.x, y, p.width, rows);
      else
        add(p.x, y, p.covered, rows);
  }

  void add(int x, int y, float covered, int rows = 1) {
    int shade = static_cast<int>(std::lround(covered * kShades));
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fh = static_cast<float>(rows);
    if (shade >= kShades) {
      SDL_FRect* last = spans.empty() ? nullptr : &spans.back();
      if (pixels && last->y == fy && last->h == fh && last->x + last->w == fx) {
        last->w += 1;
      } else {
        spans.push_back({fx, fy, 1.f, fh});
        pixels = true;
      }
    } else if (shade > 0) {
      auto& shaded = edges[static_cast<size_t>(shade)];
      SDL_FRect* last = shaded.empty() ? nullptr : &shaded.back();
      if (last && last->y == fy && last->h == fh && last->x + last->w == fx)
        last->w += 1;
      else
        shaded.push_back({fx, fy, 1.f, fh});
    }
  }
  // A run of whole pixels in a row (rows come top to bottom); one under a
  // run just as wide lengthens it, so that a box is one rectangle, not a
  // rectangle a row.
  void run(int x, int y, int width, int rows = 1) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(width);
    const float fh = static_cast<float>(rows);
    pixels = false;
    if (fy != row) {
      above.swap(here);
      here.clear();
      row = fy;
    }
    for (size_t i : above) {
      SDL_FRect& span = spans[i];
      if (span.x == fx && span.w == fw && span.y + span.h == fy) {
        span.h += fh;
        here.push_back(i);
        return;
      }
    }
    here.push_back(spans.size());
    spans.push_back({fx, fy, fw, fh});
  }
  void draw(Frame& f, SDL_Color c, Plates* plates) const {
    f.color(c);
    // Whole pixels of an opaque colour cover what is below: no blending.
    const SDL_BlendMode mode = f.blendMode();
    if (c.a == 255) f.blend(SDL_BLENDMODE_NONE);
    std::vector<SDL_FRect> left;
    for (const SDL_FRect& span : spans)
      if (!plates || !plates->fill(span, c)) left.push_back(span);
    f.fillRects(left.data(), static_cast<int>(left.size()));
    if (c.a == 255) f.blend(mode);
    for (int shade = 1; shade < kShades; ++shade) {
      const auto& shaded = edges[static_cast<size_t>(shade)];
      if (shaded.empty()) continue;
      f.color({c.r, c.g, c.b, static_cast<uint8_t>(c.a * shade / kShades)});
      f.fillRects(shaded.data(), static_cast<int>(shaded.size()));
    }
  }
};

// The k-th sample line of pixel row y.
float sampleLine(int y, int k) {
  return static_cast<float>(y) + (static_cast<float>(k) + 0.5f) / kRowSamples;
}

// How much of pixel column x lies inside [from, to).
float overlap(int x, float from, float to) {
  return std::max(0.f, std::min(to, static_cast<float>(x + 1)) - std::max(from, static_cast<float>(x)));
}

// Fills what the outlines enclose, each pixel in proportion to how much of
// it lies inside. A row whose sample lines cross the outlines equally often
// (most rows) is worked out from its crossings alone: a run of whole pixels
// between the edges, shades only where an edge passes.
void cover(Frame& f, const std::vector<const Outline*>& outlines, SDL_Color c, Plates* plates = nullptr) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(f.renderer(), &width, &height);
  float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
  for (const Outline* o : outlines)
    for (glm::vec2 p : *o) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(bottom)));
  const float left = 0.f, right = static_cast<float>(width);

  Coverage out;
  Crossings crossings(outlines);
  std::array<std::vector<float>, kRowSamples> xs;
  std::vector<Coverage::Piece> ops;
  std::vector<float> row;
  for (int y = y0; y < y1; ++y) {
    bool even = true;
    for (int k = 0; k < kRowSamples; ++k) {
      crossings.at(sampleLine(y, k), xs[k]);
      for (float& x : xs[k]) x = std::clamp(x, left, right);
      even = even && xs[k].size() == xs[0].size();
    }
    if (even) {
      ops.clear();
      for (size_t i = 0; i + 1 < xs[0].size(); i += 2) {
        float from = right, fromMost = left, to = left, toLeast = right;
        for (const auto& line : xs) {
          from = std::min(from, line[i]), fromMost = std::max(fromMost, line[i]);
          to = std::max(to, line[i + 1]), toLeast = std::min(toLeast, line[i + 1]);
        }
        int coreFrom = static_cast<int>(std::ceil(fromMost)), coreTo = static_cast<int>(std::floor(toLeast));
        if (coreTo <= coreFrom) coreFrom = coreTo = static_cast<int>(std::ceil(to));
        auto shade = [&](int x) {
          float covered = 0;
          for (const auto& line : xs) covered += overlap(x, line[i], line[i + 1]);
          ops.push_back({x, 0, covered / kRowSamples});
        };
        for (int x = static_cast<int>(std::floor(from));
             x < std::min(coreFrom, static_cast<int>(std::ceil(to))); ++x)
          shade(x);
        if (coreTo > coreFrom) ops.push_back({coreFrom, coreTo - coreFrom, 1.f});
        for (int x = std::max(coreTo, coreFrom); x < static_cast<int>(std::ceil(to)); ++x) shade(x);
      }
      // Rows between upright sides (a box's, below its corners) come out
      // the same as this one.
      const float until = crossings.unchangedUntil(sampleLine(y, 0));
      int rows = 1;
      while (y + rows < y1 && sampleLine(y + rows, kRowSamples - 1) < until) ++rows;
      out.pieces(y, rows, ops);
      y += rows - 1;
      continue;
    }
    // A row where a corner is: every pixel between its outermost crossings.
    float from = right, to = left;
    for (const auto& line : xs)
      if (!line.empty()) from = std::min(from, line.front()), to = std::max(to, line.back());
    int x0 = static_cast<int>(std::floor(from)), x1 = static_cast<int>(std::ceil(to));
    if (x1 <= x0) continue;
    row.assign(static_cast<size_t>(x1 - x0), 0.f);
    for (const auto& line : xs)
      for (size_t i = 0; i + 1 < line.size(); i += 2)
        for (int x = static_cast<int>(std::floor(line[i])); x < line[i + 1]; ++x)
          row[static_cast<size_t>(x - x0)] += overlap(x, line[i], line[i + 1]);
    for (int x = x0; x < x1; ++x) out.add(x, y, row[static_cast<size_t>(x - x0)] / kRowSamples);
  }
  out.draw(f, c, plates);
}

// The outline moved a pixel inward (towards its centre) at every corner.
Outline inset(const Outline& pixels, float by) {
  glm::vec2 centre(0.f);
  for (glm::vec2 p : pixels) centre += p;
  centre /= static_cast<float>(pixels.size());
  Outline out;
  out.reserve(pixels.size());
  for (glm::vec2 p : pixels) {
    glm::vec2 towards = centre - p;
    float d = glm::length(towards);
    out.push_back(d > by ? p + towards * (by / d) : centre);
  }
  return out;
}

}  // namespace

void fill(Frame& f, const Outline& pixels, SDL_Color c, Plates* plates) {
  if (pixels.size() < 3 || c.a == 0 || !drawable(pixels)) return;
  cover(f, {&pixels}, c, plates);
}

void stroke(Frame& f, const Outline& pixels, SDL_Color c) {
  if (pixels.size() < 3 || c.a == 0 || !drawable(pixels)) return;
  Outline inner = inset(pixels, 1.f);
  cover(f, {&pixels, &inner}, c);
}

void fillRounded(Frame& f, const SDL_FRect& box, float radius, SDL_Color c, bool edge, Plates* plates) {
  Outline o = roundedOutline({box.x, box.y}, {box.x + box.w, box.y + box.h}, radius);
  fill(f, o, c, plates);
  if (edge) stroke(f, o, edgeOf(c));
}

}  // namespace draw
