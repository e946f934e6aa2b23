/*
 * Makes the pieces weapon builders put together: drawn boxes and sprites, touchable parts,
 * emitters, sounds and clips. The object helpers build on part(), which places a child relative to
 * its parent. Sounds and clips both take their lengths from tables through lengthIn, so a name
 * without an entry stops the build instead of getting a default length.
 */
#include "content/weapons/weapon_parts.h"

#include <stdexcept>

#include "engine/collider.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/sprite.h"

namespace content::weapons {

namespace {

// How long each sound of the weapons lasts, in seconds.
constexpr Length kSoundLengths[] = {
    {"GunShot", 0.6},   {"SupressedShot", 0.4},  {"boltCatch", 0.2},       {"Shells_falls", 0.5},
    {"Locked", 0.15},   {"LockedReleased", 0.1}, {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3},
    {"Bull_Fall", 0.3}, {"Shell_Fall", 0.3},     {"SniperHandle", 0.2},    {"off", 0.15},
    {"on", 0.15},       {"lockedsnd", 0.15},     {"clip_in", 0.3},         {"clip_in_full", 0.3},
    {"clip_out", 0.3},  {"cock", 0.15},          {"slideRelease", 0.2},    {"silencer", 1.2},
    {"PanelSnd", 0.15}, {"StockSnd", 0.3},       {"FrontHandleSnd", 0.3},
};

// Returns the first match. `family` begins the error text and so reads as a plural, as in "the
// weapons' sounds list no length for 'x'".
double lengthIn(std::span<const Length> table, std::string_view name, const char* family) {
  for (const Length& l : table)
    if (l.name == name) return l.seconds;
  throw std::logic_error(std::string(family) + " list no length for '" + std::string(name) + "'");
}

}  // namespace

// The colour goes to both the placeholder and the material, so the two agree. The renderer is
// returned for callers that want to change it further.
eng::MeshRenderer* box(eng::Object* o, glm::vec3 size, eng::PartKind kind, eng::Color color) {
  auto* mesh = o->AddComponent<eng::MeshRenderer>(size);
  mesh->setKind(kind);
  mesh->setPlaceholderColor(color);
  mesh->setMaterial(eng::Material(o->name(), color));
  return mesh;
}

eng::Object* part(const std::string& name, eng::Object* parent, glm::vec3 at) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition(at);
  return o;
}

eng::Object* touchPart(const std::string& name, eng::Object* parent, glm::vec3 at, glm::vec3 size,
                       eng::PartKind kind, eng::Color color) {
  eng::Object* o = part(name, parent, at);
  box(o, size, kind, color);
  // Centred on the object and given the box's own size, so the touchable area is what is drawn.
  o->AddComponent<eng::BoxCollider>(glm::vec3(0), size);
  return o;
}

eng::SpriteRenderer* sprite(eng::Object* o, glm::vec2 size, eng::PartKind kind, eng::Color color,
                            bool shown) {
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(o->name(), size, color));
  r->setKind(kind);
  r->setPlaceholderColor(color);
  r->setSortingOrder(2);
  // Hides the renderer only; the object stays active and can be shown later by enabling it.
  r->setEnabled(shown);
  return r;
}

eng::Object* emitter(const std::string& name, eng::Object* parent, glm::vec3 at) {
  eng::Object* o = part(name, parent, at);
  o->AddComponent<eng::ParticleSystem>()->setDuration(0.3);
  return o;
}

// The table is read only for a name the audio module does not know yet. A clip already registered
// is returned as it is, with the length it was given then.
std::shared_ptr<eng::AudioClip> sound(const std::string& name) {
  auto& audio = eng::E().need<eng::AudioModule>();
  if (auto c = audio.clip(name)) return c;
  return audio.addClip(name, lengthIn(kSoundLengths, name, "the weapons' sounds"));
}

double ClipLengths::of(std::string_view clip) const { return lengthIn(table_, clip, family_); }

// Two keys, at zero and at the table's length, so the motion fills the whole clip. Equal ends keep
// the part still, which is how hold() works.
ClipPtr ClipLengths::move(const std::string& name, const std::string& path, glm::vec3 from,
                          glm::vec3 to) const {
  const auto length = static_cast<float>(of(name));
  auto c = std::make_shared<eng::AnimationClip>(name, length);
  c->position(path, {{0, from}, {length, to}});
  return c;
}

ClipPtr ClipLengths::turn(const std::string& name, const std::string& path, float fromDeg,
                          float toDeg) const {
  const auto length = static_cast<float>(of(name));
  auto c = std::make_shared<eng::AnimationClip>(name, length);
  // Angles are in degrees about z. The x and y angles are keyed to zero, so a part tilted about
  // those axes would lose its tilt.
  c->rotation(path, {{0, {0, 0, fromDeg}}, {length, {0, 0, toDeg}}});
  return c;
}

void addClips(eng::Animation* a, std::initializer_list<ClipPtr> clips) {
  for (const ClipPtr& c : clips) a->addClip(c);
}

// The state takes the clip's name, so one string serves the length table, the clip and the
// animator.
void addStates(eng::Animator* a, std::initializer_list<ClipPtr> clips) {
  for (const ClipPtr& c : clips) a->addState(c->name(), c);
}

}  // namespace content::weapons
