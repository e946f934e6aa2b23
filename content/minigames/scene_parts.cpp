/*
 * Adds the pieces a scene is assembled from: part makes and places an object, then sprite or
 * sceneText puts a drawable on it and returns that component for further settings. registerClips
 * hands each row's name and length to the audio module, so builders can ask for the clips by name.
 */
#include "content/minigames/scene_parts.h"

#include "engine/audio.h"
#include "engine/sprite.h"

namespace content::minigames {

eng::Object* part(const std::string& name, eng::Object* parent, glm::vec3 at) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition(at);
  return o;
}

eng::SpriteRenderer* sprite(eng::Object* o, const std::string& name, glm::vec2 size, eng::Color c,
                            eng::PartKind kind) {
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(name, size, c));
  r->setKind(kind);
  return r;
}

eng::TextMesh* sceneText(eng::Object* o, const std::string& text, float height, eng::Color c) {
  auto* t = o->AddComponent<eng::TextMesh>(text);
  t->setSize(height);
  t->setColor(c);
  return t;
}

void registerClips(eng::Engine& e, std::initializer_list<ClipRow> rows) {
  auto& audio = e.need<eng::AudioModule>();
  for (const ClipRow& row : rows) audio.addClip(row.clip, row.seconds);
}

}  // namespace content::minigames
