// The clip player: a set of named clips on an object, one playing at a time.
//
//   auto* anim = obj->AddComponent<Animation>();
//   anim->addClip(recoilClip);
//   anim->play("recoil");                       // from the state's time
//   anim->play("UbaciMetak", 1.0, -1.5f);       // from the end, backward
//   AnimationState* s = anim->state("recoil");  // time, speed, length...
//
// Playing starts from the state's current time (0 unless set) and stops the
// other clips, rewinding them; playing the clip that plays already goes on.
// A Once clip that reaches its end (its start, played backward) stops and
// rewinds; its last pose stays. Cross-fading switches at once: nothing reads
// a blended pose.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/animation_module.h"

namespace eng {

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *cursor_.clip(); }
  float length() const { return cursor_.clip()->length(); }
  double time() const { return cursor_.time(); }
  void setTime(double t) { cursor_.restartAt(t); }
  double normalizedTime() const { return length() > 0 ? time() / length() : 0.0; }
  void setNormalizedTime(double n) { setTime(n * length()); }
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }  // negative plays backward
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode w) { wrap_ = w; }
  bool enabled() const { return enabled_; }  // playing

 private:
  friend class Animation;
  std::string name_;
  ClipCursor cursor_;
  float speed_ = 1.f;
  WrapMode wrap_ = WrapMode::Once;
  bool enabled_ = false;
};

class Animation : public Component, public ClipDriver {
  ENG_COMPONENT(Animation)
 public:
  Animation();
  ~Animation() override;

  // Named after the clip unless a name is given; a name already there is replaced.
  AnimationState& addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  AnimationState* state(std::string_view name);
  size_t clipCount() const { return states_.size(); }

  // False (and an error logged once per name) when there is no such clip.
  bool play(std::string_view name);
  bool play(std::string_view name, double normalizedTime, float speed);
  bool crossFade(std::string_view name, float fadeSeconds = 0.3f);
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;

  void evaluateFrame() override;
  Component& driverComponent() override { return *this; }

 private:
  AnimationState* start(std::string_view name, PlayKind kind);
  void rewind(AnimationState& s);

  AnimationModule* module_;
  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<const ClipEvent*> passed_;
  std::set<std::string, std::less<>> missing_;
  uint64_t generation_ = 0;  // bumped by every play and stop
  size_t playing_ = 0;       // states enabled
};

}  // namespace eng
