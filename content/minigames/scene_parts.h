// What the mini-game scenes are made of beside their menus: pictures drawn
// as shapes in their colours, parts placed in their parent, texts standing
// in the scene, and the games' own sound clips.
#pragma once

#include <initializer_list>
#include <string>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/text_mesh.h"

namespace content::minigames {

// A picture of a size in world units, in one colour, drawn as its kind's shape.
eng::SpriteRenderer* sprite(eng::Object* o, const std::string& name, glm::vec2 size, eng::Color c,
                            eng::PartKind kind = eng::PartKind::Plain);
// An object at a place in its parent.
eng::Object* part(const std::string& name, eng::Object* parent, glm::vec2 at);
// A text standing in the scene, one line `height` high.
eng::TextMesh* sceneText(eng::Object* o, const std::string& text, float height, eng::Color c);

// A clip a game registers, and how long it lasts.
struct SoundRow {
  const char* clip;
  double seconds;
};
void registerClips(eng::Engine& e, std::initializer_list<SoundRow> rows);

}  // namespace content::minigames
