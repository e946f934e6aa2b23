/*
 * Works out world boxes for sprites and meshes, keeps a mesh's own material copies, and lists
 * enabled renderers for drawing. Both bounds() methods build a local box and pass it with the
 * object's matrix to Bounds::around, afresh on each call.
 */
#include "engine/renderer.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"

namespace eng {

bool Bounds::intersects(const Bounds& o) const {
  return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
         o.min.z <= max.z;
}

bool Bounds::contains(const glm::vec3& p) const {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

Bounds Bounds::around(const glm::mat4& m, const glm::vec3& lo, const glm::vec3& hi) {
  Bounds b;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 takes hi.x, lo.y, hi.z. Under rotation any of the eight
    // may be outermost.
    glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    glm::vec3 w(m * glm::vec4(corner, 1.f));
    // The first corner seeds the box; growing from the zero default would pull the world origin
    // in.
    if (i == 0) {
      b.min = b.max = w;
    } else {
      b.min = glm::min(b.min, w);
      b.max = glm::max(b.max, w);
    }
  }
  return b;
}

Bounds SpriteRenderer::bounds() const {
  const glm::mat4& m = gameObject().localToWorld();
  if (!sprite_) return Bounds::around(m, glm::vec3(0.f), glm::vec3(0.f));
  glm::vec2 size = sprite_->worldSize();
  glm::vec2 lo = -sprite_->pivot * size;
  glm::vec2 hi = lo + size;
  // A flip mirrors the picture about the object's origin (its pivot).
  auto mirror = [](float& a, float& b) {
    // Swapping the ends as well as negating them keeps lo below hi: -1 to 3 becomes -3 to 1.
    float oldA = a;
    a = -b;
    b = -oldA;
  };
  if (flipX_) mirror(lo.x, hi.x);
  if (flipY_) mirror(lo.y, hi.y);
  return Bounds::around(m, glm::vec3(lo, 0.f), glm::vec3(hi, 0.f));
}

void MeshRenderer::setMaterials(const std::vector<std::shared_ptr<const Material>>& materials) {
  // Frees the old copies, so pointers got earlier from material() dangle; setMaterial assigns in
  // place and keeps them good.
  materials_.clear();
  // A null entry becomes a default material, so later ones keep their index.
  for (auto& m : materials) materials_.push_back(std::make_unique<Material>(m ? *m : Material()));
}

void MeshRenderer::setMaterial(const Material& m) {
  if (materials_.empty())
    materials_.push_back(std::make_unique<Material>(m));
  else
    *materials_[0] = m;
}

Material* MeshRenderer::material(size_t index) {
  return const_cast<Material*>(static_cast<const MeshRenderer*>(this)->material(index));
}

const Material* MeshRenderer::material(size_t index) const {
  if (index < materials_.size()) return materials_[index].get();
  Log::error("MeshRenderer on '" + name() + "' has no material " + std::to_string(index));
  return nullptr;
}

Bounds MeshRenderer::bounds() const {
  return Bounds::around(gameObject().localToWorld(), -size_ * 0.5f, size_ * 0.5f);
}

std::vector<Renderer*> renderersInDrawOrder() {
  std::vector<Renderer*> all;
  for (Renderer* r : FindObjectsOfType<Renderer>())
    if (r->enabled()) all.push_back(r);
  // Stable, so equal order and depth keep the order FindObjectsOfType gave.
  std::stable_sort(all.begin(), all.end(), [](Renderer* a, Renderer* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->gameObject().position().z > b->gameObject().position().z;
  });
  return all;
}

}  // namespace eng
