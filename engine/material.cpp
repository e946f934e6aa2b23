/*
 * Stores a scale and offset per texture property in one map; a property never set reads as scale 1
 * and offset 0.
 */
#include "engine/material.h"

namespace eng {

const Material::Placement* Material::placement(std::string_view property) const {
  auto it = placements_.find(property);
  return it == placements_.end() ? nullptr : &it->second;
}

glm::vec2 Material::textureScale(std::string_view property) const {
  const Placement* p = placement(property);
  return p ? p->scale : glm::vec2(1.f);
}

glm::vec2 Material::textureOffset(std::string_view property) const {
  const Placement* p = placement(property);
  return p ? p->offset : glm::vec2(0.f);
}

void Material::setTextureScale(std::string_view property, glm::vec2 scale) {
  // Creates the entry if needed, with offset 0, so setting only the scale does not move the
  // texture.
  placements_[std::string(property)].scale = scale;
}

void Material::setTextureOffset(std::string_view property, glm::vec2 offset) {
  placements_[std::string(property)].offset = offset;
}

}  // namespace eng
