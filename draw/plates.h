// Large translucent boxes (a panel over the menu) for the software
// renderer: it blends a whole picture of one alpha several times faster
// than it fills a box with blending, so such a box is drawn as a copy of a
// plain picture of its size and colour, kept for the next frames. Other
// renderers fill as they are.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include <SDL.h>

#include "draw/frame.h"

namespace draw {

class Plates {
 public:
  explicit Plates(Frame& f);
  ~Plates();
  Plates(const Plates&) = delete;
  Plates& operator=(const Plates&) = delete;

  // Draws the box of whole pixels in the colour; false when this renderer
  // fills it faster itself (or the picture cannot be made).
  bool fill(const SDL_FRect& box, SDL_Color c);

 private:
  Frame& f_;
  bool used_ = false;  // the software renderer
  std::map<std::tuple<int, int, uint32_t>, SDL_Texture*> kept_;
  long keptPixels_ = 0;
};

}  // namespace draw
