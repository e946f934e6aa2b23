#include "draw/text.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace draw {

namespace {

// Where fontconfig found DejaVu Sans when the game was built, then where
// Debian puts it.
const char* const kFontFiles[] = {ARMSIM_FONT_FILE, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

constexpr int kMinSize = 4, kMaxSize = 400;
constexpr size_t kMaxCached = 400;  // rendered labels kept between frames

}  // namespace

TextPainter::TextPainter(SDL_Renderer* r) : r_(r) {
  if (TTF_Init() != 0) {
    eng::Log::warning(std::string("Drawing: no text, the font library did not start: ") + TTF_GetError());
    return;
  }
  for (const char* f : kFontFiles) {
    if (!*f) continue;
    if (TTF_Font* probe = TTF_OpenFont(f, 12)) {
      TTF_CloseFont(probe);
      fontFile_ = f;
      return;
    }
  }
  eng::Log::warning("Drawing: no text, the DejaVu Sans font was not found (install fonts-dejavu-core)");
}

TextPainter::~TextPainter() {
  for (auto& [key, t] : cache_) SDL_DestroyTexture(t.texture);
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  TTF_Quit();
}

TTF_Font* TextPainter::font(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_, size);
  fonts_[size] = f;
  return f;
}

const TextPainter::Rendered* TextPainter::rendered(const std::string& text, int size, int wrapWidth,
                                                   HAlign h) {
  auto key = std::make_tuple(text, size, wrapWidth, static_cast<int>(h));
  if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
  TTF_Font* f = font(size);
  if (!f) return nullptr;
  if (cache_.size() >= kMaxCached) {
    for (auto& [k, t] : cache_) SDL_DestroyTexture(t.texture);
    cache_.clear();
  }
  TTF_SetFontWrappedAlign(f, h == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                             : h == HAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                   : TTF_WRAPPED_ALIGN_RIGHT);
  // The font has no tab: a tab is drawn as a gap of four blanks.
  std::string shown;
  for (char c : text) shown += c == '\t' ? std::string(4, ' ') : std::string(1, c);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, shown.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  Rendered entry{t, s->w, s->h};
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  return &cache_.emplace(key, entry).first->second;
}

void TextPainter::draw(const std::string& text, float pixelSize, const SDL_FRect& box, HAlign h, VAlign v,
                       SDL_Color c, bool wrap, double degrees) {
  constexpr float kFar = 1e6f;
  if (!available() || text.empty() || c.a == 0 || !std::isfinite(pixelSize)) return;
  if (!(std::abs(box.x) < kFar && std::abs(box.y) < kFar && std::abs(box.w) < kFar && std::abs(box.h) < kFar))
    return;
  if (text.find('\0') != std::string::npos) return;
  int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
  int wrapWidth = wrap ? std::max(1, static_cast<int>(box.w)) : 0;
  const Rendered* label = rendered(text, size, wrapWidth, h);
  if (!label) return;
  SDL_Texture* t = label->texture;
  float w = static_cast<float>(label->w), ht = static_cast<float>(label->h);
  float x = h == HAlign::Left ? box.x : h == HAlign::Center ? box.x + (box.w - w) / 2 : box.x + box.w - w;
  float y = v == VAlign::Top ? box.y : v == VAlign::Middle ? box.y + (box.h - ht) / 2 : box.y + box.h - ht;
  SDL_FRect dst{std::round(x), std::round(y), w, ht};
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  if (degrees == 0 || !std::isfinite(degrees))
    SDL_RenderCopyF(r_, t, nullptr, &dst);
  else
    SDL_RenderCopyExF(r_, t, nullptr, &dst, -degrees, nullptr, SDL_FLIP_NONE);  // SDL turns clockwise
}

}  // namespace draw
