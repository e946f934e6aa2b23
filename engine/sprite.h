// Pictures: textures (pixels, when there are any) and sprites cut from them.
// Content makes sprites of a size and colour; downloaded pictures bring pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

using Color = glm::vec4;  // r, g, b, a as floats, not clamped

struct ModelDrawing;  // model_picture.h

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first; may be empty
  Color tint{1.f};            // what to draw when there are no pixels
  // Shapes to paint into the pixels, once, by a drawing front end.
  std::shared_ptr<const ModelDrawing> drawing;
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec2 rectSize{100.f, 100.f};  // pixels
  glm::vec2 pivot{0.5f, 0.5f};       // fraction of the rect
  float pixelsPerUnit = 100.f;
  glm::vec2 worldSize() const { return rectSize / pixelsPerUnit; }
};

// A placeholder sprite of a size in world units, drawn in one colour.
std::shared_ptr<Sprite> makeSolidSprite(const std::string& name, glm::vec2 worldSize, Color color);

}  // namespace eng
