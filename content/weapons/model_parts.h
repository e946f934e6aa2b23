// The pieces every weapon builder makes its models of: objects placed in
// the weapon, boxes and sprites of a size, kind and colour, touchable boxes
// (a box with a collider of its size), particle emitters, sound clips and
// the clips that move and turn a part. A family keeps its sizes, places and
// lengths in tables of its own and builds with these.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animation_clip.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/renderer.h"

namespace content::weapons::parts {

// A point of the weapon's plane at a depth; a size in it of a thickness.
inline glm::vec3 at(glm::vec2 p, float z) { return {p.x, p.y, z}; }
inline glm::vec3 slab(glm::vec2 size, float thickness) { return {size.x, size.y, thickness}; }

// A finger in the weapon's own units (the screen is 10 high): 48 pixels at
// 1080 where the gun view shows a weapon smallest, at 4:3. No touch part's
// collider is narrower or lower.
inline constexpr float kFinger = 0.62f;
// A part's size as its collider has it: at least a finger wide and high.
inline glm::vec3 touchSize(glm::vec3 size) { return {glm::max(glm::vec2(size), glm::vec2(kFinger)), size.z}; }

// Where a part lies in the weapon's plane and how large it is, in the
// weapon's own units.
struct Place {
  glm::vec2 at;
  glm::vec2 size;
};

// How long a clip or a sound of a family lasts.
struct Length {
  std::string_view name;
  double seconds;
};
// The length of `name` in a family's table; a name the table lacks is a
// fault of that family's builder, which fails naming the family.
double lengthOf(std::span<const Length> table, std::string_view name, std::string_view family);

// An empty object at a local place.
eng::Object* part(const std::string& name, eng::Object* parent, glm::vec3 at);
// A box drawn in a colour of its kind.
eng::MeshRenderer* box(eng::Object* o, glm::vec3 size, eng::PartKind kind, eng::Color color);
// A box with a collider of its size, or a finger's where it is smaller: a
// part a finger works.
eng::Object* touchPart(const std::string& name, eng::Object* parent, glm::vec3 at, glm::vec3 size,
                       eng::PartKind kind, eng::Color color);
// A touch part whose collider hangs from its top edge: a thin part lying
// just under another reaches down, away from it.
eng::Object* hangingTouchPart(const std::string& name, eng::Object* parent, glm::vec3 at, glm::vec3 size,
                              eng::PartKind kind, eng::Color color);
// A touch part that turns about a hinge: its object stands at the hinge,
// given as a point of the part from its centre in fractions of its size
// ({0.5, -0.5} is its bottom right corner), and its box and collider (at
// least a finger's size) lie around `centre`, so that a turn of the object
// swings the part about where it is fixed.
eng::Object* hingedPart(const std::string& name, eng::Object* parent, glm::vec3 centre, glm::vec3 size,
                        glm::vec2 hinge, eng::PartKind kind, eng::Color color);
// A flat picture of a size and colour, shown or hidden, drawn above the boxes.
eng::SpriteRenderer* sprite(eng::Object* o, glm::vec2 size, eng::PartKind kind, eng::Color color, bool shown,
                            int sortingOrder = 2);
// A particle emitter that plays for 0.3 s.
eng::Object* emitter(const std::string& name, eng::Object* parent, glm::vec3 at);
// The clip of that name, registered with this length when it is new.
std::shared_ptr<eng::AudioClip> sound(const std::string& name, double seconds);

using ClipPtr = std::shared_ptr<eng::AnimationClip>;
// A part (by path from the animated object; "" is itself) moved or turned
// about the view axis from one pose to another.
ClipPtr moveClip(const std::string& name, double seconds, const std::string& path, glm::vec3 from,
                 glm::vec3 to);
ClipPtr turnClip(const std::string& name, double seconds, const std::string& path, float fromDeg,
                 float toDeg);
void addClips(eng::Animation* a, std::initializer_list<ClipPtr> clips);
void addStates(eng::Animator* a, std::initializer_list<ClipPtr> clips);

}  // namespace content::weapons::parts
