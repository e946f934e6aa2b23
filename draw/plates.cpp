#include "draw/plates.h"

#include <cstring>

namespace draw {

namespace {

// Below this many pixels a blended fill costs less than keeping a picture.
constexpr float kLeastArea = 16 * 1024;
// Pixels of the pictures kept (four bytes each); a panel that grows as it
// opens makes a new one each frame, so they are all let go past this.
constexpr long kMostKept = 6 * 1024 * 1024;

}  // namespace

Plates::Plates(Frame& f) : f_(f) {
  SDL_RendererInfo info;
  used_ = SDL_GetRendererInfo(f.renderer(), &info) == 0 && std::strcmp(info.name, "software") == 0;
}

Plates::~Plates() {
  for (auto& [key, t] : kept_) SDL_DestroyTexture(t);
}

bool Plates::fill(const SDL_FRect& box, SDL_Color c) {
  if (!used_ || c.a == 255 || box.w * box.h < kLeastArea) return false;
  const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
  auto key = std::make_tuple(w, h, static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
  auto it = kept_.find(key);
  if (it == kept_.end()) {
    if (keptPixels_ + long{w} * h > kMostKept) {
      for (auto& [k, t] : kept_) f_.release(t);
      kept_.clear();
      keptPixels_ = 0;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
    SDL_Texture* t = SDL_CreateTextureFromSurface(f_.renderer(), s);
    SDL_FreeSurface(s);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = kept_.emplace(key, t).first;
    keptPixels_ += long{w} * h;
  }
  f_.copy(it->second, {box.x, box.y, static_cast<float>(w), static_cast<float>(h)}, {255, 255, 255, c.a});
  return true;
}

}  // namespace draw
