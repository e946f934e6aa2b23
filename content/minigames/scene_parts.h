// What the mini-game scenes' builders share beside the frame's menus: a part
// placed under its parent, drawn as a solid shape of a size and colour, a
// text standing in the scene, and the game's own clips by name and length.
#pragma once

#include <initializer_list>
#include <string>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/text_mesh.h"

namespace content::minigames {

// An object under `parent` (the scene's root for none) at a local place.
eng::Object* part(const std::string& name, eng::Object* parent, glm::vec3 at);
inline eng::Object* part(const std::string& name, eng::Object* parent, glm::vec2 at) {
  return part(name, parent, glm::vec3(at, 0));
}

// The object drawn as a solid shape of this size (world units) and colour.
eng::SpriteRenderer* sprite(eng::Object* o, const std::string& name, glm::vec2 size, eng::Color c,
                            eng::PartKind kind = eng::PartKind::Plain);

// A text standing in the scene on the object, one line `height` high.
eng::TextMesh* sceneText(eng::Object* o, const std::string& text, float height, eng::Color c);

struct ClipRow {
  const char* clip;
  double seconds;
};
void registerClips(eng::Engine& e, std::initializer_list<ClipRow> rows);

}  // namespace content::minigames
