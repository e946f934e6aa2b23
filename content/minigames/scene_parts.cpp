#include "content/minigames/scene_parts.h"

#include "engine/audio.h"

namespace content::minigames {

eng::SpriteRenderer* sprite(eng::Object* o, const std::string& name, glm::vec2 size, eng::Color c,
                            eng::PartKind kind) {
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(name, size, c));
  r->setKind(kind);
  return r;
}

eng::Object* part(const std::string& name, eng::Object* parent, glm::vec2 at) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition({at, 0});
  return o;
}

eng::TextMesh* sceneText(eng::Object* o, const std::string& text, float height, eng::Color c) {
  auto* t = o->AddComponent<eng::TextMesh>(text);
  t->setSize(height);
  t->setColor(c);
  return t;
}

void registerClips(eng::Engine& e, std::initializer_list<SoundRow> rows) {
  auto& audio = e.need<eng::AudioModule>();
  for (const SoundRow& row : rows) audio.addClip(row.clip, row.seconds);
}

}  // namespace content::minigames
