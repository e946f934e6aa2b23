// Keyframed clips: curves of local position, rotation (Euler degrees) and
// scale of the animated object or of a descendant by path, curves of a
// descendant's active flag and of its sprite renderer's enabled flag, and
// events that call a named operation on the animated object's components.
//
//   auto spawn = std::make_shared<AnimationClip>("GranSpawn", 0.8f);
//   spawn->position("round", {{0, {0, 0, 0}}, {0.8f, {0, -1, 0}}})
//         .active("round/flash", {{0, true}, {0.1f, false}})
//         .event(0.8f, "UnistiME");
//
// Clips are shared, unchanging data; each player keeps its own place in one
// in a ClipCursor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ops.h"
#include "engine/ref.h"

namespace eng {

class Object;

// What happens at the ends: stop (Once), start again (Loop), or hold the
// last pose and keep playing (Clamp).
enum class WrapMode : uint8_t { Once, Loop, Clamp };

struct Vec3Key {
  float time;
  glm::vec3 value;
};

struct FlagKey {
  float time;
  bool value;
};

enum class CurveTarget : uint8_t { LocalPosition, LocalRotation, LocalScale, Active, SpriteEnabled };

struct ClipCurve {
  std::string path;  // "" for the animated object, else child names joined by '/'
  CurveTarget target;
  std::vector<Vec3Key> vectors;  // linear between keys; rotations in Euler degrees
  std::vector<FlagKey> flags;    // each key holds until the next
  glm::vec3 vectorAt(float t) const;
  bool flagAt(float t) const;
};

struct ClipEvent {
  float time;
  OpId op;
  Arg arg;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode w) { wrap_ = w; }

  AnimationClip& position(std::string path, std::vector<Vec3Key> keys);
  AnimationClip& rotation(std::string path, std::vector<Vec3Key> eulerDegrees);
  AnimationClip& scale(std::string path, std::vector<Vec3Key> keys);
  AnimationClip& active(std::string path, std::vector<FlagKey> keys);
  AnimationClip& spriteEnabled(std::string path, std::vector<FlagKey> keys);
  AnimationClip& event(float time, std::string_view op, Arg arg = {});

  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<ClipEvent>& events() const { return events_; }  // by time

 private:
  AnimationClip& addVectors(std::string path, CurveTarget target, std::vector<Vec3Key> keys);
  AnimationClip& addFlags(std::string path, CurveTarget target, std::vector<FlagKey> keys);

  std::string name_;
  float length_;
  WrapMode wrap_;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

// One player's place in a clip: its time, and the objects its curves write to
// (found by path at first use).
class ClipCursor {
 public:
  void setClip(std::shared_ptr<const AnimationClip> clip);
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  double time() const { return time_; }
  // The next step samples this time without moving, so that an event
  // exactly there fires once.
  void restartAt(double t) {
    time_ = t;
    fresh_ = true;
  }

  // Moves the time by dt under the wrap rule, writes the pose at the new time
  // onto root and its descendants and lists the events passed, in the order
  // they were passed (backward when dt < 0). True when a Once clip reached
  // its end, or its start when played backward.
  bool step(Object& root, double dt, WrapMode wrap, std::vector<const ClipEvent*>& passed);

 private:
  void writePose(Object& root, float t);
  void collectEvents(double from, double to, bool inclusive, WrapMode wrap,
                     std::vector<const ClipEvent*>& out) const;

  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
  bool fresh_ = true;
  std::vector<Ref<Object>> targets_;
  std::vector<bool> warned_;
};

// Calls each event's operation on root's components, in order, for as long
// as `goOn` holds (an event may stop or replace what is playing).
template <class Pred>
void fireClipEvents(Object& root, const std::vector<const ClipEvent*>& events, Pred goOn);
void fireClipEvent(Object& root, const ClipEvent& e);

template <class Pred>
void fireClipEvents(Object& root, const std::vector<const ClipEvent*>& events, Pred goOn) {
  for (const ClipEvent* e : events) {
    if (!goOn()) return;
    fireClipEvent(root, *e);
  }
}

}  // namespace eng
