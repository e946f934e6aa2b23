// The world pass: sprites, mesh boxes and 3D texts through the main camera.
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "draw/painter.h"
#include "draw/shapes.h"
#include "draw/view.h"
#include "engine/material.h"
#include "engine/model_picture.h"
#include "engine/renderer.h"
#include "engine/text_mesh.h"

namespace draw {

namespace {

// Every point in pixels, or nothing when a point lies outside the clip planes.
bool project(const View& view, const glm::mat4& m, const Outline& local, Outline& out) {
  // After a false return, out may still hold the points before the one that failed, so callers
  // must not draw it.
  out.clear();
  for (glm::vec2 p : local) {
    glm::vec2 px;
    if (!view.toPixels(glm::vec3(m * glm::vec4(p, 0.f, 1.f)), px)) return false;
    out.push_back(px);
  }
  return true;
}

}  // namespace

// Picks the painter by the renderer's actual type. A type with no painter of its own becomes a box
// in its placeholder colour.
void Painter::paintWorld(const View& view) {
  for (eng::Renderer* r : eng::renderersInDrawOrder()) {
    if (auto* s = dynamic_cast<eng::SpriteRenderer*>(r))
      paintSprite(view, *s);
    else if (auto* m = dynamic_cast<eng::MeshRenderer*>(r))
      paintMesh(view, *m);
    else if (auto* t = dynamic_cast<eng::TextMesh*>(r))
      paintTextMesh(view, *t);
    else
      paintBox(view, *r, r->placeholderColor());
  }
}

void Painter::paintSprite(const View& view, const eng::SpriteRenderer& s) {
  const auto& sprite = s.sprite();
  if (!sprite) return;
  glm::vec2 size = sprite->worldSize();
  // The pivot is a fraction of the size, measured from the lower corner: size (2, 4) with pivot
  // (0.5, 0) gives lo (-1, 0) and hi (1, 4).
  glm::vec2 lo = -sprite->pivot * size, hi = lo + size;
  // A flip mirrors the picture about the pivot, the object's origin.
  glm::mat4 m = glm::scale(s.gameObject().localToWorld(),
                           glm::vec3(s.flipX() ? -1.f : 1.f, s.flipY() ? -1.f : 1.f, 1.f));
  Outline px;
  if (SDL_Texture* tex = picture(sprite->texture)) {
    if (!project(view, m, rectOutline(lo, hi), px) || !drawable(px)) return;
    SDL_Color c = toSdl(s.color());
    // The picture's top row is at the sprite's top edge.
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Corners and texture coordinates are paired by index, so uv has to follow the order in which
    // rectOutline lists its corners.
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{px[i].x, px[i].y}, c, uv[i]};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int index[6] = {0, 1, 2, 0, 2, 3};
    frame_.geometry(tex, v, 4, index, 6, {255, 255, 255, 255});
    return;
  }
  // With no picture to show, the sprite is drawn as a filled and edged shape chosen by its kind.
  if (!project(view, m, partOutline(s.kind(), lo, hi), px)) return;
  SDL_Color c = toSdl(eng::shownColour(s));
  fill(frame_, px, c, &plates_);
  stroke(frame_, px, edgeOf(c));
}

void Painter::paintMesh(const View& view, const eng::MeshRenderer& m) {
  paintBox(view, m, eng::shownColour(m));
}

void Painter::paintBox(const View& view, const eng::Renderer& r, eng::Color colour) {
  eng::Bounds local;
  glm::mat4 m(1.f);
  if (auto* mesh = dynamic_cast<const eng::MeshRenderer*>(&r)) {
    // A mesh box is centred on the object's origin and carried into the world by its matrix, so it
    // turns with the object. For other renderers m stays the identity and the bounds are used as
    // world coordinates.
    local = {-mesh->size() * 0.5f, mesh->size() * 0.5f};
    m = r.gameObject().localToWorld();
  } else {
    local = r.bounds();
  }
  std::vector<glm::vec2> corners;
  // The three low bits of i choose max or min for x, y and z: i = 5 gives max x, min y, max z.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 p(i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                i & 4 ? local.max.z : local.min.z);
    glm::vec2 px;
    // One corner outside the clip planes drops the whole box; nothing is cut at the planes.
    if (!view.toPixels(glm::vec3(m * glm::vec4(p, 1.f)), px)) return;
    corners.push_back(px);
  }
  // The hull of the projected corners is the box's silhouette, so no faces need sorting.
  Outline hull = convexHull(std::move(corners));
  SDL_Color c = toSdl(colour);
  fill(frame_, hull, c);
  stroke(frame_, hull, edgeOf(c));
}

void Painter::paintTextMesh(const View& view, const eng::TextMesh& t) {
  const eng::Object& o = t.gameObject();
  glm::vec2 at, above;
  float lineHeight = t.size() * o.lossyScale().y;
  if (!view.toPixels(o.position(), at) || !view.toPixels(o.position() + o.up() * lineHeight, above)) return;
  // Measuring the distance between two projected points keeps the letter height right for a turned
  // object and for perspective: (100, 200) and (100, 180) give 20 pixels.
  float px = glm::length(above - at);
  text_.draw(t.text(), px, SDL_FRect{at.x, at.y, 0, 0}, HAlign::Center, VAlign::Middle, toSdl(t.color()),
             false);
}

}  // namespace draw
