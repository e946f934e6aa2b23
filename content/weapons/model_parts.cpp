/*
 * Assembles weapon parts from engine objects and components, and makes the clips that animate
 * them. Each part starts as an empty object at a local position, and the touchable kinds add a box
 * and a collider that may be larger than it. Hinged parts split the two between a pivot object and
 * its child. Clips are built on their own and then attached to an Animation or Animator.
 */
#include "content/weapons/model_parts.h"

#include <stdexcept>

#include "engine/collider.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/sprite.h"

namespace content::weapons::parts {

// A linear search by exact name; if a name is listed twice, the first entry wins.
double lengthOf(std::span<const Length> table, std::string_view name, std::string_view family) {
  for (const Length& l : table)
    if (l.name == name) return l.seconds;
  throw std::logic_error("the " + std::string(family) + " list no length for '" + std::string(name) + "'");
}

eng::Object* part(const std::string& name, eng::Object* parent, glm::vec3 at) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition(at);
  return o;
}

eng::MeshRenderer* box(eng::Object* o, glm::vec3 size, eng::PartKind kind, eng::Color color) {
  auto* mesh = o->AddComponent<eng::MeshRenderer>(size);
  mesh->setKind(kind);
  mesh->setPlaceholderColor(color);
  // The box shows its colour times its material's: a white material shows
  // the part's own colour, and a skin's texture tints it.
  mesh->setMaterial(eng::Material(o->name(), eng::Color(1, 1, 1, color.a)));
  return mesh;
}

eng::Object* hingedPart(const std::string& name, eng::Object* parent, glm::vec3 centre, glm::vec3 size,
                        glm::vec2 hinge, eng::PartKind kind, eng::Color color) {
  // A 1.2 by 0.6 stock at (-3, 0) with hinge (0.5, -0.5) gets pivot (0.6, -0.3): the object stands
  // at (-2.4, -0.3) and its shape at (-0.6, 0.3) from there, so the picture is still centred on
  // (-3, 0).
  const glm::vec3 pivot(hinge * glm::vec2(size), 0.f);
  eng::Object* o = part(name, parent, centre + pivot);
  // The mesh sits on this child, not on the returned object, which carries the collider.
  box(part(name + "Shape", o, -pivot), size, kind, color);
  o->AddComponent<eng::BoxCollider>(-pivot, touchSize(size));
  return o;
}

eng::Object* touchPart(const std::string& name, eng::Object* parent, glm::vec3 at, glm::vec3 size,
                       eng::PartKind kind, eng::Color color) {
  eng::Object* o = part(name, parent, at);
  box(o, size, kind, color);
  o->AddComponent<eng::BoxCollider>(glm::vec3(0), touchSize(size));
  return o;
}

eng::Object* hangingTouchPart(const std::string& name, eng::Object* parent, glm::vec3 at, glm::vec3 size,
                              eng::PartKind kind, eng::Color color) {
  eng::Object* o = touchPart(name, parent, at, size, kind, color);
  auto* c = o->GetComponent<eng::BoxCollider>();
  // Lines up the two top edges. A part 0.2 high has a collider 0.62 high, so its centre drops to
  // -0.21 and its top stays at 0.1. A part at least a finger high keeps its centre at 0.
  c->center.y = 0.5f * (size.y - c->size.y);
  return o;
}

eng::SpriteRenderer* sprite(eng::Object* o, glm::vec2 size, eng::PartKind kind, eng::Color color, bool shown,
                            int sortingOrder) {
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(o->name(), size, color));
  r->setKind(kind);
  r->setPlaceholderColor(color);
  r->setSortingOrder(sortingOrder);
  r->setEnabled(shown);
  return r;
}

eng::Object* emitter(const std::string& name, eng::Object* parent, glm::vec3 at) {
  eng::Object* o = part(name, parent, at);
  o->AddComponent<eng::ParticleSystem>()->setDuration(0.3);
  return o;
}

std::shared_ptr<eng::AudioClip> sound(const std::string& name, double seconds) {
  auto& audio = eng::E().need<eng::AudioModule>();
  // A clip already registered under this name keeps its first length; `seconds` is then ignored.
  if (auto c = audio.clip(name)) return c;
  return audio.addClip(name, seconds);
}

ClipPtr moveClip(const std::string& name, double seconds, const std::string& path, glm::vec3 from,
                 glm::vec3 to) {
  const auto length = static_cast<float>(seconds);
  auto c = std::make_shared<eng::AnimationClip>(name, length);
  // Equal `from` and `to` hold the part still for the whole clip.
  c->position(path, {{0, from}, {length, to}});
  return c;
}

ClipPtr turnClip(const std::string& name, double seconds, const std::string& path, float fromDeg,
                 float toDeg) {
  const auto length = static_cast<float>(seconds);
  auto c = std::make_shared<eng::AnimationClip>(name, length);
  c->rotation(path, {{0, {0, 0, fromDeg}}, {length, {0, 0, toDeg}}});
  return c;
}

void addClips(eng::Animation* a, std::initializer_list<ClipPtr> clips) {
  for (const ClipPtr& c : clips) a->addClip(c);
}

void addStates(eng::Animator* a, std::initializer_list<ClipPtr> clips) {
  // The state takes the clip's own name, so renaming a clip renames its state.
  for (const ClipPtr& c : clips) a->addState(c->name(), c);
}

}  // namespace content::weapons::parts
