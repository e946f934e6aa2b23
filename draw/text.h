// Labels: the DejaVu font at any pixel size, text laid out in a box.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace draw {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* r);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // False when no font could be opened: texts are then left out (logged once).
  bool available() const { return fontFile_ != nullptr; }
  // Text in a box (pixels, y down) at a line height in pixels, wrapped at
  // the box's width when asked; what does not fit below overflows the box.
  // A turned label turns about its own centre (degrees, counter-clockwise).
  void draw(const std::string& text, float pixelSize, const SDL_FRect& box, HAlign h, VAlign v, SDL_Color c,
            bool wrap = true, double degrees = 0);

 private:
  struct Rendered {
    SDL_Texture* texture;
    int w, h;
  };
  TTF_Font* font(int size);
  const Rendered* rendered(const std::string& text, int size, int wrapWidth, HAlign h);

  SDL_Renderer* r_;
  const char* fontFile_ = nullptr;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int, int>, Rendered> cache_;
};

}  // namespace draw
