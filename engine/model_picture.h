// A picture of a model: the shapes of its renderers, as they would be seen
// from the front, fitted into a texture. A front end without art paints them
// once into the texture's pixels (the carousel's picture of a weapon is the
// weapon's own parts).
//
//   eng::Object* copy = e.instantiateUnder(path, switchedOffHolder);
//   eng::drawModel(*copy, *sprite->texture);   // texture->drawing is set
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace eng {

struct ModelDrawing {
  struct Part {
    PartKind kind;
    Color colour;
    glm::vec2 lo, hi;  // the shape's box in its own plane
    glm::mat3 place;   // from that plane to the picture's pixels, y down
  };
  std::vector<Part> parts;  // in drawing order
  Color backdrop{0.f};      // behind the parts
};

// The colour a renderer shows without art: its placeholder colour (one left
// unset takes the colour its sprite was made in) times its own tint; a mesh's
// times its material's colour and that material's texture tint.
Color shownColour(const Renderer& r);

// Every enabled renderer under `root` whose objects are switched on (the root
// itself may lie under a switched-off holder), in drawing order, fitted into
// the texture's size with a margin. Nothing changes for a model without
// renderers.
void drawModel(const Object& root, Texture& picture);

}  // namespace eng
