// Placeholder pictures of the gun view: the tool-button icons, the hidden
// button and the two backgrounds. Each tells itself apart by its colour.
#include "content/scenes.h"
#include "engine/sprite.h"

namespace content {

namespace {
void add(eng::Engine& e, const std::string& name, glm::vec2 size, eng::Color color) {
  const std::string path = "scene_gun/Menu_Guns/" + name;
  e.resources().add(path, eng::makeSolidSprite(path, size, color));
}
}  // namespace

void registerSprites(eng::Engine& e) {
  // The carousel's picture of each catalogue row.
  for (int row = 0; row < 28; ++row) {
    const std::string path = "scene_menu/Oruzja/" + std::to_string(row);
    float hue = static_cast<float>(row) / 28.f;
    e.resources().add(path,
                      eng::makeSolidSprite(path, {9, 4.2f}, {0.3f + 0.6f * hue, 0.8f - 0.5f * hue, 0.5f, 1}));
  }
  add(e, "blur", {20, 11.25f}, {0.18f, 0.32f, 0.2f, 1});  // forest
  add(e, "blur2", {20, 11.25f}, {0.3f, 0.3f, 0.36f, 1});  // city
  add(e, "xx", {0.4f, 0.4f}, {0.2f, 0.2f, 0.2f, 0.4f});
  for (int k = 0; k < 9; ++k) {
    float shade = 0.45f + 0.06f * static_cast<float>(k);
    add(e, "0" + std::to_string(k), {0.4f, 0.4f}, {0.2f, shade, 0.9f, 1});  // the plain set
    add(e, "00" + std::to_string(k), {0.4f, 0.4f},
        {0.9f, shade, 0.2f, 1});  // the set of weapons with a flint
  }
}

}  // namespace content
