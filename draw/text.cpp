/*
 * Turns UTF-8 strings into textures and draws them in boxes. draw() checks its input, gets the
 * lines from linesShown(), which breaks them in layout() by cached glyph widths, and passes them
 * to rendered(), which keeps one finished texture per joined text, size and alignment. The
 * textures are white and get their colour only when copied to the frame, so a label that changes
 * colour is not rendered again. The constructor only picks a font file; each size is opened when
 * it is first needed.
 */
#include "draw/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.h"

namespace draw {

namespace {

// Where fontconfig found DejaVu Sans when the game was built, then where
// Debian puts it.
const char* const kFontFiles[] = {ARMSIM_FONT_FILE, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

constexpr int kMinSize = 4, kMaxSize = 400;
constexpr size_t kMaxCached = 400;            // rendered labels kept between frames
constexpr size_t kMaxAdvances = 65536;        // glyph widths kept
constexpr size_t kMaxShown = 8192;            // characters of one text, at most
constexpr int kTabBlanks = 4;                 // a tab is drawn as this many blanks
constexpr int kMaxScreen = 4096;              // a side, when the renderer does not say
constexpr const char* kCut = "\xE2\x80\xA6";  // "…" ends a text that was cut

// The code point at `at` and its length in bytes; a broken sequence counts
// as one byte (drawn as the replacement character).
std::pair<uint32_t, size_t> decode(const std::string& text, size_t at) {
  // The high bits of the first byte give the length, and the mask keeps the bits below them. For
  // C3 A9 the length is 2, C3 & 1F is 3, and 3 << 6 | 29 gives E9 (hex), "é".
  auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  // A stray continuation byte or a sequence running past the end still takes one byte, so a caller
  // that adds the length always moves on.
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  uint32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(text[at + i]);
    if ((next >> 6) != 0x2) return {0xFFFD, 1};
    codePoint = codePoint << 6 | (next & 0x3Fu);
  }
  return {codePoint, length};
}

}  // namespace

TextPainter::TextPainter(Frame& frame) : f_(frame) {
  if (TTF_Init() != 0) {
    eng::Log::warning(std::string("Drawing: no text, the font library did not start: ") + TTF_GetError());
    return;
  }
  for (const char* f : kFontFiles) {
    if (!*f) continue;
    // The probe only shows that the file opens as a font. The path kept points into kFontFiles,
    // which lives as long as the program.
    if (TTF_Font* probe = TTF_OpenFont(f, 12)) {
      TTF_CloseFont(probe);
      fontFile_ = f;
      return;
    }
  }
  eng::Log::warning("Drawing: no text, the DejaVu Sans font was not found (install fonts-dejavu-core)");
}

// Fonts have to be closed before TTF_Quit(). The textures belong to the renderer, so the painter
// must go before it does.
TextPainter::~TextPainter() {
  for (auto& [key, t] : cache_) SDL_DestroyTexture(t.texture);
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  TTF_Quit();
}

TTF_Font* TextPainter::font(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_, size);
  // A failed open is stored as null too, so a size that cannot be opened is not tried again for
  // every label.
  fonts_[size] = f;
  return f;
}

int TextPainter::advance(TTF_Font* f, int size, uint32_t codePoint) {
  uint64_t key = static_cast<uint64_t>(size) << 32 | codePoint;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
  if (TTF_GlyphMetrics32(f, codePoint, &minX, &maxX, &minY, &maxY, &adv) != 0) adv = 0;
  // All widths are dropped at once when the limit is reached; they are simply measured again when
  // needed.
  if (advances_.size() >= kMaxAdvances) advances_.clear();
  // Counted as at least a pixel, so that no line holds more characters than pixels.
  return advances_[key] = std::max(adv, 1);
}

std::vector<std::string> TextPainter::layout(const std::string& text, TTF_Font* f, int size, int wrapWidth,
                                             int maxWidth, size_t maxLines) {
  std::vector<std::string> lines;
  // Without wrapping, the screen's width is still the limit of a line.
  const int limit = wrapWidth > 0 ? wrapWidth : maxWidth;
  size_t at = 0, shown = 0;
  bool cut = false;
  for (;;) {
    // Stopping exactly at the end of the text is no cut; the mark is added only when characters
    // are left over.
    if (lines.size() == maxLines || shown >= kMaxShown) {
      cut = at < text.size();
      break;
    }
    size_t start = at, lastBlank = std::string::npos;
    int width = 0;
    bool full = false;
    while (at < text.size() && text[at] != '\n') {
      auto [codePoint, length] = decode(text, at);
      int w = codePoint == '\t' ? kTabBlanks * advance(f, size, ' ') : advance(f, size, codePoint);
      // The first character of a line is taken even if it is wider than the limit, otherwise the
      // loop would never get past it.
      if ((width + w > limit && at > start) || shown >= kMaxShown) {
        full = true;
        break;
      }
      width += w;
      at += length;
      ++shown;
      // Points just past the blank, where the next line would begin.
      if (codePoint == ' ' || codePoint == '\t') lastBlank = at;
    }
    if (!full) {
      lines.push_back(text.substr(start, at - start));
      if (at >= text.size()) break;
      ++at;  // past the line end
    } else if (wrapWidth > 0 && shown < kMaxShown) {
      // Wrapped after the last blank that fits, else inside the word.
      size_t end = lastBlank != std::string::npos ? lastBlank : at;
      size_t trimmed = end;
      while (trimmed > start && (text[trimmed - 1] == ' ' || text[trimmed - 1] == '\t')) --trimmed;
      lines.push_back(text.substr(start, trimmed - start));
      at = end;
      while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    } else {
      // Wider than the screen: the rest of this line is never seen.
      lines.push_back(text.substr(start, at - start) + kCut);
      // Unwrapped text goes on after the next line end. Once the character limit is reached
      // nothing more is looked for, and the mark just added ends the text.
      size_t next = shown < kMaxShown ? text.find('\n', at) : std::string::npos;
      if (next == std::string::npos) break;
      at = next + 1;
    }
  }
  if (cut && !lines.empty()) lines.back() += kCut;
  return lines;
}

const TextPainter::Rendered* TextPainter::rendered(const std::vector<std::string>& lines, int size,
                                                   HAlign h) {
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  // Alignment is part of the key because the lines are placed against each other inside the
  // picture. The pointer returned stays valid until the cache is next emptied, so it is meant for
  // use right away.
  auto key = std::make_tuple(joined, size, static_cast<int>(h));
  if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
  TTF_Font* f = font(size);
  if (!f) return nullptr;
  if (cache_.size() >= kMaxCached) {
    for (auto& [k, t] : cache_) f_.release(t.texture);
    cache_.clear();
  }
  // Each line on its own, then stacked into one picture, aligned in it.
  std::vector<SDL_Surface*> parts;
  int width = 0;
  for (const std::string& line : lines) {
    // The font has no tab: a tab is drawn as a gap of four blanks.
    std::string shown;
    for (char c : line) shown += c == '\t' ? std::string(kTabBlanks, ' ') : std::string(1, c);
    SDL_Surface* part =
        shown.empty() ? nullptr : TTF_RenderUTF8_Blended(f, shown.c_str(), {255, 255, 255, 255});
    if (part) width = std::max(width, part->w);
    parts.push_back(part);
  }
  const int skip = TTF_FontLineSkip(f);
  // The last line needs the font's full height, not the skip: three lines with a skip of 20 and a
  // height of 19 make 59 pixels.
  const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
  SDL_Surface* block =
      width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  for (size_t i = 0; i < parts.size(); ++i) {
    SDL_Surface* part = parts[i];
    if (!part) continue;
    if (block) {
      // In a picture 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre and right.
      int x = h == HAlign::Left ? 0 : h == HAlign::Center ? (width - part->w) / 2 : width - part->w;
      SDL_Rect to{x, skip * static_cast<int>(i), part->w, part->h};
      // Copies the alpha as it is. Blending into the empty, transparent block would darken the
      // soft edges of the letters.
      SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(part, nullptr, block, &to);
    }
    SDL_FreeSurface(part);
  }
  if (!block) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(f_.renderer(), block);
  Rendered entry{t, block->w, block->h};
  SDL_FreeSurface(block);
  // Nothing is cached on failure, so the next draw tries again.
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return &cache_.emplace(key, entry).first->second;
}

int TextPainter::pixelSizeOf(float pixelSize) {
  // Rounded to a whole size so that close sizes share a font: 12.4 becomes 12, 3 becomes 4 and
  // 1000 becomes 400.
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
}

std::vector<std::string> TextPainter::linesShown(const std::string& text, float pixelSize, float boxWidth,
                                                 bool wrap) {
  int size = pixelSizeOf(pixelSize);
  TTF_Font* f = available() && std::isfinite(pixelSize) ? font(size) : nullptr;
  if (!f) return {};
  int screenW = 0, screenH = 0;
  if (SDL_GetRendererOutputSize(f_.renderer(), &screenW, &screenH) != 0 || screenW <= 0 || screenH <= 0)
    screenW = screenH = kMaxScreen;
  // At least 1, because 0 tells layout() not to wrap.
  int wrapWidth = wrap ? static_cast<int>(std::clamp(boxWidth, 1.f, static_cast<float>(screenW))) : 0;
  // A screen 1080 high with a skip of 20 gives 54 + 2 = 56 lines.
  size_t maxLines = static_cast<size_t>(screenH / std::max(1, TTF_FontLineSkip(f))) + 2;
  return layout(text, f, size, wrapWidth, screenW, maxLines);
}

void TextPainter::draw(const std::string& text, float pixelSize, const SDL_FRect& box, HAlign h, VAlign v,
                       SDL_Color c, bool wrap, double degrees) {
  constexpr float kFar = 1e6f;
  if (!available() || text.empty() || c.a == 0 || !std::isfinite(pixelSize)) return;
  // Written as a negated "less than" so that NaN, which fails every comparison, is turned away
  // along with infinite and huge values.
  if (!(std::abs(box.x) < kFar && std::abs(box.y) < kFar && std::abs(box.w) < kFar && std::abs(box.h) < kFar))
    return;
  // The font library takes C strings, which would end at the zero byte.
  if (text.find('\0') != std::string::npos) return;
  int size = pixelSizeOf(pixelSize);
  const Rendered* label = rendered(linesShown(text, pixelSize, box.w, wrap), size, h);
  if (!label) return;
  SDL_Texture* t = label->texture;
  float w = static_cast<float>(label->w), ht = static_cast<float>(label->h);
  // A label larger than its box is not shrunk: centred, one 120 wide in a box of 100 starts 10
  // pixels left of it.
  float x = h == HAlign::Left ? box.x : h == HAlign::Center ? box.x + (box.w - w) / 2 : box.x + box.w - w;
  float y = v == VAlign::Top ? box.y : v == VAlign::Middle ? box.y + (box.h - ht) / 2 : box.y + box.h - ht;
  SDL_FRect dst{std::round(x), std::round(y), w, ht};
  if (degrees == 0 || !std::isfinite(degrees))
    f_.copy(t, dst, c);
  else
    f_.copyTurned(t, dst, -degrees, c);  // SDL turns clockwise
}

}  // namespace draw
