// Draws what the engine's scenes hold onto an SDL renderer, without art:
//
//   1. the main camera's background colour (dark grey without a camera);
//   2. every visible sprite, mesh box and 3D text in the engine's draw order,
//      through the main camera's current matrices (so a mirrored projection
//      or a zoom shows as it is): sprites as their picture when it has
//      pixels, else as a filled shape of their part kind (metal, magazine:
//      a box; grip: rounded; round, case: a capsule; flash: a burst; smoke:
//      an ellipse), meshes as the outline of their box;
//   then, over all of it, each camera switched on with a greater depth
//   than the main one (a weapon's second view), on its own background;
//   3. the screen-space UI, canvas by canvas: images and buttons as rounded
//      rectangles, texts as labels, toggles, sliders and input fields;
//   4. the immediate-mode GUI pass of the last frame.
//
// A picture drawn from a model's shapes gets its pixels the first time it is
// shown, and keeps them.
//
// The same code draws the desktop window and the screenshots.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "draw/frame.h"
#include "draw/plates.h"
#include "draw/text.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace eng {
class Camera;
class SpriteRenderer;
class MeshRenderer;
class TextMesh;
class Renderer;
class Image;
class RectTransform;
}  // namespace eng

namespace draw {

struct View;

class Painter {
 public:
  // Draws at the renderer's output size, which should be the engine's screen.
  explicit Painter(SDL_Renderer* r);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Paints the engine's scenes; false when the picture was the one on the
  // renderer already and nothing was drawn (nothing need be presented).
  // `always` draws it all the same: the renderer's picture was lost.
  bool paint(eng::Engine& e, bool always = false);

 private:
  void paintAll(eng::Engine& e);
  void paintWorld(const View& view);
  void paintSprite(const View& view, const eng::SpriteRenderer& s);
  void paintMesh(const View& view, const eng::MeshRenderer& m);
  void paintTextMesh(const View& view, const eng::TextMesh& t);
  void paintBox(const View& view, const eng::Renderer& r, eng::Color colour);
  void paintCanvases();
  void paintUi(const eng::Object& o, const SDL_Rect* within);
  void paintImage(const eng::Image& img, const eng::RectTransform& rt, float corner);
  void paintGui();

  // Pictures with pixels, as textures of this renderer.
  SDL_Texture* picture(const std::shared_ptr<eng::Texture>& t);
  void forgetUnusedPictures();
  void clip(const SDL_Rect* r);
  void fillBox(const SDL_FRect& box, float radius, SDL_Color c, bool edge = true);
  void clearTo(SDL_Color c);

  SDL_Renderer* r_;
  Frame frame_;
  TextPainter text_;
  Plates plates_;
  int width_ = 0, height_ = 0;
  struct Picture {
    std::weak_ptr<eng::Texture> source;
    const uint8_t* pixels;
    size_t bytes;
    SDL_Texture* texture;
  };
  std::map<const eng::Texture*, Picture> pictures_;
};

// True when the texture carries a whole picture's pixels.
bool hasPixels(const eng::Texture* t);

// Paints a texture's drawing (model_picture.h) into its pixels; false when
// there is no drawing or it cannot be painted.
bool paintDrawing(eng::Texture& t);

}  // namespace draw
