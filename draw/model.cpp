// A model's picture painted once into its texture's pixels, with the same
// shapes as the world pass, on a software renderer of its own.
#include <cstring>
#include <memory>

#include "draw/painter.h"
#include "draw/shapes.h"
#include "engine/model_picture.h"

namespace draw {

namespace {
constexpr float kBackdropCorner = 24.f;  // pixels
}

// Surface, renderer and frame are made in this order so that they are destroyed in reverse, the
// renderer before the surface it draws on. When this returns false, t.rgba is left as it was.
bool paintDrawing(eng::Texture& t) {
  if (!t.drawing || t.width <= 0 || t.height <= 0) return false;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, t.width, t.height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return false;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> r(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer);
  if (!r) return false;
  Frame f(r.get());
  f.blend(SDL_BLENDMODE_NONE);
  // Fully transparent, so that the corners outside the rounded backdrop stay see-through.
  f.color({0, 0, 0, 0});
  f.clear();
  f.blend(SDL_BLENDMODE_BLEND);
  const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  fillRounded(f, {0, 0, w, h}, kBackdropCorner, toSdl(t.drawing->backdrop), false);
  for (const eng::ModelDrawing::Part& part : t.drawing->parts) {
    Outline px;
    // The third coordinate of 1 lets a translation in the matrix take effect.
    for (glm::vec2 p : partOutline(part.kind, part.lo, part.hi))
      px.push_back(glm::vec2(part.place * glm::vec3(p, 1.f)));
    SDL_Color c = toSdl(part.colour);
    fill(f, px, c);
    stroke(f, px, edgeOf(c));
  }
  f.run();
  // SDL may still hold drawing in its queue; presenting carries it out before the surface's pixels
  // are read.
  SDL_RenderPresent(r.get());
  t.rgba.resize(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4);
  const auto* rows = static_cast<const uint8_t*>(surface->pixels);
  // Copied row by row because the surface's rows may be padded, with a pitch above width * 4.
  for (int y = 0; y < t.height; ++y)
    std::memcpy(t.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(t.width) * 4,
                rows + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                static_cast<size_t>(t.width) * 4);
  return true;
}

}  // namespace draw
