// A family of weapon models and its tables of how long each of its clips
// and sounds lasts: the family makes them by name, and a name its tables do
// not list fails the build, naming the family. Also the colours of the
// kinds of parts the families share, and the names a family builder uses.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "content/weapons/model_parts.h"

namespace content::weapons::parts {

using eng::Color;
using eng::PartKind;
using glm::vec2;
using glm::vec3;

// The colour of each kind of part: a player finds the same part in the same
// colour on every weapon.
struct Palette {
  Color metal, barrel, action, trigger, wood, feed, gate, lever, hammer, round, brass, shell, button;
};
inline const Palette kColours{
    .metal = {0.55f, 0.56f, 0.6f, 1},
    .barrel = {0.66f, 0.67f, 0.71f, 1},
    .action = {0.35f, 0.7f, 0.35f, 1},  // slides, pumps, levers and handles that are worked
    .trigger = {0.85f, 0.2f, 0.2f, 1},
    .wood = {0.5f, 0.32f, 0.18f, 1},   // stocks and grips
    .feed = {0.25f, 0.4f, 0.9f, 1},    // magazines and tubes
    .gate = {0.2f, 0.6f, 0.75f, 1},    // loading gates
    .lever = {0.95f, 0.85f, 0.2f, 1},  // safeties and selectors
    .hammer = {0.55f, 0.55f, 0.62f, 1},
    .round = {0.9f, 0.7f, 0.2f, 1},
    .brass = {0.8f, 0.55f, 0.15f, 1},
    .shell = {0.95f, 0.45f, 0.1f, 1},  // shotgun shells
    .button = {1, 1, 1, 1},            // a button model tinted as it is pressed
};

// How far in front of the body each kind of part stands (the camera looks
// along +z), and how thick the parts are.
namespace depth {
inline constexpr float body = 0;
inline constexpr float part = -0.3f;  // the touch parts
inline constexpr float magazine = -0.32f;
inline constexpr float control = -0.35f;  // safeties, selectors and gates
inline constexpr float port = -0.45f;     // the chambered round, the case, the ejection effects
}  // namespace depth
inline constexpr float kThick = 0.4f, kThin = 0.2f;
// The gun view holds the weapon's parts this far in front of its camera.
inline constexpr float kPartDepth = 8.7f;

class Family {
 public:
  constexpr Family(std::string_view name, std::span<const Length> clips, std::span<const Length> sounds)
      : name_(name), clips_(clips), sounds_(sounds) {}

  std::shared_ptr<eng::AudioClip> sound(const std::string& clip) const {
    return parts::sound(clip, lengthOf(sounds_, clip, name_));
  }
  // A part (by path from the animated object) moved, held where it is, turned.
  ClipPtr move(const std::string& clip, const std::string& path, glm::vec3 from, glm::vec3 to) const {
    return moveClip(clip, lengthOf(clips_, clip, name_), path, from, to);
  }
  ClipPtr hold(const std::string& clip, glm::vec3 at) const { return move(clip, "", at, at); }
  ClipPtr turn(const std::string& clip, const std::string& path, float fromDeg, float toDeg) const {
    return turnClip(clip, lengthOf(clips_, clip, name_), path, fromDeg, toDeg);
  }

 private:
  std::string_view name_;
  std::span<const Length> clips_, sounds_;
};

}  // namespace content::weapons::parts
