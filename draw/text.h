// Labels: the DejaVu font at any pixel size, text laid out in a box.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "draw/frame.h"

namespace draw {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextPainter {
 public:
  explicit TextPainter(Frame& f);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // False when no font could be opened: texts are then left out (logged once).
  bool available() const { return fontFile_ != nullptr; }
  // Text in a box (pixels, y down) at a line height in pixels, wrapped at
  // the box's width when asked; what does not fit below overflows the box.
  // What could never be on the screen is cut (a cut text ends with "…"):
  // lines beyond the screen's height, a line wider than the screen, so a
  // text costs time and memory for what is shown, however long it is. A
  // turned label turns about its own centre (degrees, counter-clockwise).
  void draw(const std::string& text, float pixelSize, const SDL_FRect& box, HAlign h, VAlign v, SDL_Color c,
            bool wrap = true, double degrees = 0);
  // The lines that draw() shows of a text in a box of that width.
  std::vector<std::string> linesShown(const std::string& text, float pixelSize, float boxWidth, bool wrap);

 private:
  struct Rendered {
    SDL_Texture* texture;
    int w, h;
  };
  TTF_Font* font(int size);
  static int pixelSizeOf(float pixelSize);
  int advance(TTF_Font* f, int size, uint32_t codePoint);
  // The lines of the text as they are shown: wrapped at wrapWidth (0: only
  // at line ends), each at most maxWidth wide, at most maxLines of them.
  std::vector<std::string> layout(const std::string& text, TTF_Font* f, int size, int wrapWidth, int maxWidth,
                                  size_t maxLines);
  const Rendered* rendered(const std::vector<std::string>& lines, int size, HAlign h);

  Frame& f_;
  const char* fontFile_ = nullptr;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int>, Rendered> cache_;  // lines joined by "\n", size, alignment
  std::unordered_map<uint64_t, int> advances_;                   // size << 32 | code point
};

}  // namespace draw
