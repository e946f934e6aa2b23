// What every weapon builder makes its parts of: boxes and sprites of a kind
// and a colour, touchable boxes, emitters, the weapons' sounds, and clips
// that move or turn a part, each as long as its family's table says.
//
// The weapons' sounds have one length each, whichever builder registers
// them first (a clip is known by its name in the whole game); the clips of a
// family's parts are made per copy and listed in the family's table.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace content::weapons {

// The colours the parts of every weapon share.
namespace colour {
inline const eng::Color metal{0.55f, 0.55f, 0.6f, 1};
inline const eng::Color darkMetal{0.3f, 0.3f, 0.34f, 1};
inline const eng::Color slide{0.35f, 0.7f, 0.35f, 1};
inline const eng::Color trigger{0.85f, 0.2f, 0.2f, 1};
inline const eng::Color grip{0.35f, 0.25f, 0.2f, 1};
inline const eng::Color magazine{0.25f, 0.4f, 0.9f, 1};
inline const eng::Color round{0.9f, 0.7f, 0.2f, 1};
inline const eng::Color brass{0.8f, 0.55f, 0.15f, 1};
inline const eng::Color lever{0.95f, 0.85f, 0.2f, 1};
}  // namespace colour

// A point of the weapon's plane at a depth; a size of it of a thickness.
inline glm::vec3 at(glm::vec2 p, float z) { return {p.x, p.y, z}; }
inline glm::vec3 slab(glm::vec2 size, float thickness) { return {size.x, size.y, thickness}; }

eng::MeshRenderer* box(eng::Object* o, glm::vec3 size, eng::PartKind kind, eng::Color color);
eng::Object* part(const std::string& name, eng::Object* parent, glm::vec3 at);
// A part drawn as a box, with a collider of the same size.
eng::Object* touchPart(const std::string& name, eng::Object* parent, glm::vec3 at, glm::vec3 size,
                       eng::PartKind kind, eng::Color color);
eng::SpriteRenderer* sprite(eng::Object* o, glm::vec2 size, eng::PartKind kind, eng::Color color, bool shown);
// A part with a particle system, for the flashes, smoke, cases and links.
eng::Object* emitter(const std::string& name, eng::Object* parent, glm::vec3 at);

// A sound of the weapons by name; its length is in the weapons' one table.
std::shared_ptr<eng::AudioClip> sound(const std::string& name);

struct Length {
  std::string_view name;
  double seconds;
};

using ClipPtr = std::shared_ptr<eng::AnimationClip>;

// The clips of a family of weapons, each as long as the family's table says;
// a clip the table does not list fails the build, naming the family.
class ClipLengths {
 public:
  constexpr ClipLengths(const char* family, std::span<const Length> table) : family_(family), table_(table) {}
  double of(std::string_view clip) const;
  // Moves the part at `path` (the player's own object when empty).
  ClipPtr move(const std::string& name, const std::string& path, glm::vec3 from, glm::vec3 to) const;
  // Holds the part where it is.
  ClipPtr hold(const std::string& name, glm::vec3 at) const { return move(name, "", at, at); }
  // Turns it about the view axis.
  ClipPtr turn(const std::string& name, const std::string& path, float fromDeg, float toDeg) const;

 private:
  const char* family_;
  std::span<const Length> table_;
};

void addClips(eng::Animation* a, std::initializer_list<ClipPtr> clips);
void addStates(eng::Animator* a, std::initializer_list<ClipPtr> clips);

}  // namespace content::weapons
