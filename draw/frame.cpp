/*
 * Records a picture's drawing as a list of commands and plays it on the SDL renderer only when it
 * differs from the list before. The drawing calls append commands, each stamped with the colour,
 * blend mode and clip then in force; rectangles, vertices and indices go into shared arrays that
 * commands point into by offset and count. run() drops hidden commands, compares the rest with the
 * previous run, plays them if need be and keeps them for the next comparison. Released textures
 * outlive that run, since its commands may still hold them.
 */
#include "draw/frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace draw {

namespace {

// Only boxes at least this large are looked for as covering what is below.
constexpr int kLeastCover = 64 * 64;

// Compares bytes, not values, so 0.0 and -0.0 differ; at worst a picture is drawn again
// needlessly. The empty case is settled first because data() may then be null, which memcmp must
// not be given.
template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// SDL keeps these on the texture itself, so they are set before each draw: one picture may use the
// same texture in several colours.
void setMod(SDL_Texture* t, SDL_Color mod) {
  SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(t, mod.a);
}

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Boxes as x0, y0, x1, y1.
SDL_Rect meet(SDL_Rect a, SDL_Rect b) {
  // The fields w and h hold x1 and y1 here, so the smaller is taken. Boxes that do not meet come
  // out inside out: {0, 0, 10, 10} and {20, 0, 30, 10} give {20, 0, 10, 10}, which hideCovered
  // takes as empty.
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.w, b.w), std::min(a.h, b.h)};
}
bool inside(SDL_Rect a, SDL_Rect b) { return a.x >= b.x && a.y >= b.y && a.w <= b.w && a.h <= b.h; }
// The bound keeps later casts to int in range and turns away infinity, which equals its own floor;
// NaN fails the first test.
bool whole(float v) { return std::floor(v) == v && std::abs(v) < 1e6f; }

// The pixels around points, a pixel to spare each side.
struct Reach {
  // Starts inside out, so that the first point sets all four sides and a Reach without points
  // shows as x0 > x1.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void add(float x, float y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  SDL_Rect box() const {
    if (!(x0 <= x1 && y0 <= y1) ||
        !(std::abs(x0) < 1e6f && std::abs(x1) < 1e6f && std::abs(y0) < 1e6f && std::abs(y1) < 1e6f))
      return {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};  // anywhere
    // Rounded outward, then widened: points from 10.5 to 20.2 give 9 to 22.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
  }
};

}  // namespace

Frame::Frame(SDL_Renderer* r) : r_(r) {
  // The frame takes over the renderer's blend mode and draw colour but not its clip: it starts
  // unclipped.
  SDL_GetRenderDrawBlendMode(r, &mode_);
  SDL_GetRenderDrawColor(r, &color_.r, &color_.g, &color_.b, &color_.a);
}

Frame::~Frame() {
  // These were released after the last run. The renderer must outlive the frame, as destroying a
  // renderer frees its textures too.
  for (SDL_Texture* t : released_) SDL_DestroyTexture(t);
}

void Frame::clip(const SDL_Rect* r) {
  clipped_ = r != nullptr;
  clip_ = r ? *r : SDL_Rect{0, 0, 0, 0};
}

// The reference returned holds only until the next add, which may move the commands.
Frame::Command& Frame::add(Op op) {
  Command& c = commands_.emplace_back();
  // Padding and the fields an op does not use must be alike from picture to picture, or sameAsLast
  // would find equal pictures different.
  std::memset(&c, 0, sizeof c);
  c.op = op;
  c.clipped = clipped_;
  c.mode = mode_;
  c.color = color_;
  if (clipped_) c.clip = clip_;
  return c;
}

void Frame::clear() { add(Op::Clear); }

void Frame::fillRects(const SDL_FRect* rects, int count) {
  if (count <= 0) return;
  Command& c = add(Op::FillRects);
  c.from = static_cast<uint32_t>(rects_.size());
  c.count = static_cast<uint32_t>(count);
  rects_.insert(rects_.end(), rects, rects + count);
}

void Frame::copy(SDL_Texture* t, const SDL_FRect& to, SDL_Color mod) {
  Command& c = add(Op::Copy);
  c.texture = t, c.to = to, c.mod = mod;
}

void Frame::copyTurned(SDL_Texture* t, const SDL_FRect& to, double angle, SDL_Color mod) {
  Command& c = add(Op::CopyTurned);
  c.texture = t, c.to = to, c.angle = angle, c.mod = mod;
}

void Frame::geometry(SDL_Texture* t, const SDL_Vertex* vertices, int count, const int* indices,
                     int indexCount, SDL_Color mod) {
  if (count <= 0 || indexCount <= 0) return;
  Command& c = add(Op::Geometry);
  c.texture = t, c.mod = mod;
  c.from = static_cast<uint32_t>(vertices_.size());
  c.count = static_cast<uint32_t>(count);
  // The index values stay relative to the command's own first vertex, so hideCovered can move both
  // ranges without rewriting them.
  c.indexFrom = static_cast<uint32_t>(indices_.size());
  c.indexCount = static_cast<uint32_t>(indexCount);
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  indices_.insert(indices_.end(), indices, indices + indexCount);
}

void Frame::release(SDL_Texture* t) {
  if (t) released_.push_back(t);
}

SDL_Rect Frame::reach(const Command& c) const {
  Reach r;
  switch (c.op) {
    case Op::Clear:
      return {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};  // the clip does not hold
    case Op::FillRects:
      for (uint32_t i = c.from; i < c.from + c.count; ++i) {
        const SDL_FRect& f = rects_[i];
        // Sizes below one pixel count as one: a box 0.3 wide at x 5 reaches to x 6.
        r.add(f.x, f.y), r.add(f.x + std::max(f.w, 1.f), f.y + std::max(f.h, 1.f));
      }
      break;
    case Op::Copy:
      r.add(c.to.x, c.to.y), r.add(c.to.x + c.to.w, c.to.y + c.to.h);
      break;
    case Op::CopyTurned: {
      // Whatever the angle, a turned box stays in the circle through its corners: 30 by 40 has a
      // diagonal of 50, so it reaches 25 each way from the centre.
      const float half = 0.5f * std::hypot(c.to.w, c.to.h);
      const float cx = c.to.x + 0.5f * c.to.w, cy = c.to.y + 0.5f * c.to.h;
      r.add(cx - half, cy - half), r.add(cx + half, cy + half);
      break;
    }
    case Op::Geometry:
      for (uint32_t i = c.from; i < c.from + c.count; ++i)
        r.add(vertices_[i].position.x, vertices_[i].position.y);
      break;
  }
  SDL_Rect box = r.box();
  if (c.clipped) box = meet(box, {c.clip.x, c.clip.y, c.clip.x + c.clip.w, c.clip.y + c.clip.h});
  return box;
}

// Leaves out each command whose pixels a later box of an opaque colour,
// filled without blending, paints over whole.
void Frame::hideCovered(int width, int height) {
  struct Cover {
    SDL_Rect box;  // x0, y0, x1, y1
    size_t at;     // the command it is drawn by
  };
  std::vector<Cover> covers;
  const SDL_Rect screen{0, 0, width, height};
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.op != Op::FillRects || c.mode != SDL_BLENDMODE_NONE) continue;
    for (uint32_t k = c.from; k < c.from + c.count; ++k) {
      const SDL_FRect& f = rects_[k];
      // A box at fractions of a pixel is passed over, since the pixels at its edges depend on
      // rounding.
      if (!whole(f.x) || !whole(f.y) || !whole(f.w) || !whole(f.h) || f.w * f.h < kLeastCover) continue;
      SDL_Rect box{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.x + f.w),
                   static_cast<int>(f.y + f.h)};
      box = meet(box, screen);
      if (c.clipped) box = meet(box, {c.clip.x, c.clip.y, c.clip.x + c.clip.w, c.clip.y + c.clip.h});
      if (box.x < box.w && box.y < box.h) covers.push_back({box, i});
    }
  }
  if (covers.empty()) return;

  std::vector<Command> kept;
  std::vector<SDL_FRect> rects;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  kept.reserve(commands_.size());
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    const SDL_Rect box = meet(reach(c), screen);
    // Commands off the screen or outside their clip go too. The test on k.at keeps a cover from
    // hiding itself or what is drawn after it. A cover that is itself hidden may still count,
    // because the later one that hides it encloses its box as well.
    const bool hidden = box.x >= box.w || box.y >= box.h ||
                        std::any_of(covers.begin(), covers.end(),
                                    [&](const Cover& k) { return k.at > i && inside(box, k.box); });
    if (hidden) continue;
    Command& n = kept.emplace_back(c);
    if (c.op == Op::FillRects) {
      // Offsets follow the compacted arrays: when a fill of rectangles 0 to 2 was dropped before
      // it, a command with from 3 gets from 0.
      n.from = static_cast<uint32_t>(rects.size());
      rects.insert(rects.end(), rects_.begin() + c.from, rects_.begin() + c.from + c.count);
    } else if (c.op == Op::Geometry) {
      n.from = static_cast<uint32_t>(vertices.size());
      n.indexFrom = static_cast<uint32_t>(indices.size());
      vertices.insert(vertices.end(), vertices_.begin() + c.from, vertices_.begin() + c.from + c.count);
      indices.insert(indices.end(), indices_.begin() + c.indexFrom,
                     indices_.begin() + c.indexFrom + c.indexCount);
    }
  }
  commands_.swap(kept);
  rects_.swap(rects);
  vertices_.swap(vertices);
  indices_.swap(indices);
}

bool Frame::sameAsLast() const {
  return sameBytes(commands_, lastCommands_) && sameBytes(rects_, lastRects_) &&
         sameBytes(vertices_, lastVertices_) && sameBytes(indices_, lastIndices_);
}

void Frame::execute() const {
  const Command* state = nullptr;  // the last command's state, which the renderer has
  for (const Command& c : commands_) {
    // The first command sets the whole state, whatever the renderer had before; later ones send
    // only what changed.
    if (!state || !sameColor(state->color, c.color))
      SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
    if (!state || state->mode != c.mode) SDL_SetRenderDrawBlendMode(r_, c.mode);
    if (!state || state->clipped != c.clipped || std::memcmp(&state->clip, &c.clip, sizeof c.clip) != 0)
      SDL_RenderSetClipRect(r_, c.clipped ? &c.clip : nullptr);
    state = &c;
    switch (c.op) {
      case Op::Clear:
        SDL_RenderClear(r_);
        break;
      case Op::FillRects:
        SDL_RenderFillRectsF(r_, rects_.data() + c.from, static_cast<int>(c.count));
        break;
      case Op::Copy:
        setMod(c.texture, c.mod);
        SDL_RenderCopyF(r_, c.texture, nullptr, &c.to);
        break;
      case Op::CopyTurned:
        setMod(c.texture, c.mod);
        SDL_RenderCopyExF(r_, c.texture, nullptr, &c.to, c.angle, nullptr, SDL_FLIP_NONE);
        break;
      case Op::Geometry:
        setMod(c.texture, c.mod);
        SDL_RenderGeometry(r_, c.texture, vertices_.data() + c.from, static_cast<int>(c.count),
                           indices_.data() + c.indexFrom, static_cast<int>(c.indexCount));
        break;
    }
  }
  if (!state) {  // nothing drawn: the state set all the same, as it was asked for
    SDL_SetRenderDrawColor(r_, color_.r, color_.g, color_.b, color_.a);
    SDL_SetRenderDrawBlendMode(r_, mode_);
    SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
  }
}

bool Frame::run(bool always) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(r_, &width, &height);
  // Done before comparing, so that a change wholly under a panel causes no redraw; the last
  // commands were thinned the same way.
  hideCovered(width, height);
  const bool again =
      always || !ran_ || texturesGone_ || width != lastWidth_ || height != lastHeight_ || !sameAsLast();
  if (again) execute();
  ran_ = true;
  lastWidth_ = width, lastHeight_ = height;
  // Swapping lets both sets of arrays keep their memory. Colour, blend mode and clip are not reset
  // and carry over into the next picture.
  commands_.swap(lastCommands_);
  rects_.swap(lastRects_);
  vertices_.swap(lastVertices_);
  indices_.swap(lastIndices_);
  commands_.clear(), rects_.clear(), vertices_.clear(), indices_.clear();
  // Only now may the commands' textures go; their addresses may come back.
  texturesGone_ = !released_.empty();
  for (SDL_Texture* t : released_) SDL_DestroyTexture(t);
  released_.clear();
  return again;
}

}  // namespace draw
