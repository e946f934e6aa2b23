// What the scene draws: sprites, boxes standing in for meshes, 3D text.
// Headless they only keep their state; a drawing front end reads it, and
// tests assert on it. Showing or hiding a renderer is its enabled flag, so
// the object stays active and is still found by name.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/material.h"
#include "engine/sprite.h"

namespace eng {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 min{0.f};
  glm::vec3 max{0.f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return size() * 0.5f; }
  // Touching boxes intersect; so do flat boxes at the same depth.
  bool intersects(const Bounds& o) const;
  bool contains(const glm::vec3& p) const;
  // The box around the corners of a local box [lo, hi] placed by m.
  static Bounds around(const glm::mat4& m, const glm::vec3& lo, const glm::vec3& hi);
};

// What a part is, so that a drawing without real art still tells metal,
// grip, magazine, round, case and flash apart.
enum class PartKind : uint8_t { Plain, Metal, Grip, Magazine, Round, Case, Flash, Smoke, Text };

class Renderer : public Component {
  ENG_COMPONENT(Renderer)
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Drawn in place of missing art.
  Color placeholderColor() const { return placeholder_; }
  void setPlaceholderColor(Color c) { placeholder_ = c; }
  PartKind kind() const { return kind_; }
  void setKind(PartKind k) { kind_ = k; }
  // Enabled, on an active object.
  bool visible() const { return isActiveAndEnabled(); }
  virtual Bounds bounds() const = 0;

 private:
  int sortingOrder_ = 0;
  Color placeholder_{0.6f, 0.6f, 0.6f, 1.f};
  PartKind kind_ = PartKind::Plain;
};

class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite_(std::move(s)) {}

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  // Floats as written, never clamped: (100, 100, 100) stays (100, 100, 100).
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool on) { flipX_ = on; }
  void setFlipY(bool on) { flipY_ = on; }
  // The drawn picture's box in world space, through the object's rotation
  // and scale; an object without a sprite has an empty box at its position.
  Bounds bounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_{1.f};
  bool flipX_ = false;
  bool flipY_ = false;
};

// A box of a given size stands in for the mesh. Every renderer keeps its own
// copies of its materials: changing one never changes the material it was
// made from or another renderer's copy.
class MeshRenderer : public Renderer {
  ENG_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(glm::vec3 size) : size_(size) {}

  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 s) { size_ = s; }
  // Copies each material given.
  void setMaterials(const std::vector<std::shared_ptr<const Material>>& materials);
  void setMaterial(const Material& m);  // the copy at index 0, the rest kept
  size_t materialCount() const { return materials_.size(); }
  // This renderer's own copy; nothing (and an error logged) past the end.
  Material* material(size_t index = 0);
  const Material* material(size_t index = 0) const;
  // The box of the given size centred on the object.
  Bounds bounds() const override;

 private:
  glm::vec3 size_{1.f};
  std::vector<std::unique_ptr<Material>> materials_;
};

// Every visible renderer of the loaded scenes in the order they are drawn:
// by sorting order, then farther first for a camera looking along +z, then
// in scene order.
std::vector<Renderer*> renderersInDrawOrder();

}  // namespace eng
