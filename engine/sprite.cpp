/*
 * Makes a placeholder sprite whose texture has a size and a tint but no pixels.
 */
#include "engine/sprite.h"

namespace eng {

std::shared_ptr<Sprite> makeSolidSprite(const std::string& name, glm::vec2 worldSize, Color color) {
  auto tex = std::make_shared<Texture>();
  tex->name = name;
  tex->tint = color;
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->texture = tex;
  // At the default 100 pixels per unit, 1.5 units become 150 pixels.
  s->rectSize = worldSize * s->pixelsPerUnit;
  tex->width = static_cast<int>(s->rectSize.x);
  tex->height = static_cast<int>(s->rectSize.y);
  return s;
}

}  // namespace eng
