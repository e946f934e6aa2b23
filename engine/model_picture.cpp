#include "engine/model_picture.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

constexpr float kMargin = 0.06f;  // of the picture's width and height, on each side
const Color kUnsetPlaceholder{0.6f, 0.6f, 0.6f, 1.f};
constexpr float kBackdropShade = 0.3f, kBackdropLift = 0.06f;

struct Found {
  const Renderer* renderer;
  ModelDrawing::Part part;  // placed in the model root's plane until fitted
  float depth;
};

// The part of a renderer in the root's plane: x and y of the root's space.
bool partOf(const Renderer& r, const glm::mat4& toRoot, ModelDrawing::Part& out) {
  glm::mat4 m = toRoot * r.gameObject().localToWorld();
  if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    if (!s->sprite()) return false;
    glm::vec2 size = s->sprite()->worldSize();
    out.lo = -s->sprite()->pivot * size;
    out.hi = out.lo + size;
    m = m * glm::mat4(glm::vec4(s->flipX() ? -1.f : 1.f, 0, 0, 0),
                      glm::vec4(0, s->flipY() ? -1.f : 1.f, 0, 0), glm::vec4(0, 0, 1, 0),
                      glm::vec4(0, 0, 0, 1));
    out.kind = r.kind();
  } else if (auto* mesh = dynamic_cast<const MeshRenderer*>(&r)) {
    out.hi = glm::vec2(mesh->size()) * 0.5f;
    out.lo = -out.hi;
    out.kind = PartKind::Plain;  // a box, as meshes are drawn
  } else {
    return false;
  }
  out.colour = shownColour(r);
  out.place =
      glm::mat3(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1));
  return true;
}

void collect(const Object& o, const glm::mat4& toRoot, std::vector<Found>& out) {
  if (!o.activeSelf()) return;
  for (size_t i = 0; i < o.componentCount(); ++i) {
    auto* r = dynamic_cast<const Renderer*>(o.componentAt(i));
    ModelDrawing::Part part{};
    if (r && r->enabled() && partOf(*r, toRoot, part))
      out.push_back({r, part, (toRoot * glm::vec4(o.position(), 1.f)).z});
  }
  for (const Object* child : o.children()) collect(*child, toRoot, out);
}

}  // namespace

Color shownColour(const Renderer& r) {
  Color c = r.placeholderColor();
  if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    const auto& tex = s->sprite() ? s->sprite()->texture : nullptr;
    if (c == kUnsetPlaceholder && tex) c = tex->tint;
    return c * s->color();
  }
  if (auto* m = dynamic_cast<const MeshRenderer*>(&r); m && m->materialCount() > 0) {
    const Material* mat = m->material(0);
    c *= mat->color;
    if (mat->mainTexture) c *= mat->mainTexture->tint;  // a skin shows as its colour
  }
  return c;
}

void drawModel(const Object& root, Texture& picture) {
  std::vector<Found> found;
  collect(root, root.worldToLocal(), found);
  if (found.empty() || picture.width <= 0 || picture.height <= 0) return;
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.depth > b.depth;  // farther first, as the camera looks along +z
  });

  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Found& f : found)
    for (glm::vec2 corner :
         {f.part.lo, f.part.hi, glm::vec2(f.part.lo.x, f.part.hi.y), glm::vec2(f.part.hi.x, f.part.lo.y)}) {
      glm::vec2 p(f.part.place * glm::vec3(corner, 1.f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  const glm::vec2 size(static_cast<float>(picture.width), static_cast<float>(picture.height));
  const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-4f));
  const glm::vec2 room = size * (1.f - 2.f * kMargin);
  const float scale = std::min(room.x / span.x, room.y / span.y);
  const glm::vec2 centre = (lo + hi) * 0.5f;
  // Model units to pixels: centred, y down.
  const glm::mat3 fit(glm::vec3(scale, 0, 0), glm::vec3(0, -scale, 0),
                      glm::vec3(size.x * 0.5f - centre.x * scale, size.y * 0.5f + centre.y * scale, 1));

  auto drawing = std::make_shared<ModelDrawing>();
  // A dark card in the picture's own colour, so each page keeps its hue.
  drawing->backdrop = Color(glm::vec3(picture.tint) * kBackdropShade + kBackdropLift, 1.f);
  for (Found& f : found) {
    f.part.place = fit * f.part.place;
    drawing->parts.push_back(f.part);
  }
  picture.drawing = std::move(drawing);
}

}  // namespace eng
