/*
 * Plays named clips on an object by moving one state's cursor each frame. Starting a state rewinds
 * the others and wakes this player in the module, which then calls evaluateFrame; when the last
 * enabled state is rewound the player sleeps again. The count of enabled states decides between
 * waking and sleeping, so the enabled flag and the count must change together.
 */
#include "engine/animation.h"

#include <stdexcept>

namespace eng {

// Asleep in the module while no clip plays.
Animation::Animation() : module_(&E().need<AnimationModule>()) { module_->add(this, false); }

Animation::~Animation() { module_->remove(this); }

AnimationState& Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip)
    throw std::invalid_argument("Animation on '" + this->name() + "': no clip given for '" + name + "'");
  if (name.empty()) name = clip->name();
  AnimationState* s = state(name);
  if (!s) {
    states_.push_back(std::make_unique<AnimationState>());
    s = states_.back().get();
    s->name_ = std::move(name);
  }
  // A replaced clip brings its own wrap mode and starts at time 0, but the state keeps its speed
  // and goes on playing if it was enabled.
  s->wrap_ = clip->wrapMode();
  s->cursor_.setClip(std::move(clip));
  s->cursor_.restartAt(0);
  return *s;
}

AnimationState* Animation::state(std::string_view name) {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

void Animation::rewind(AnimationState& s) {
  // Only an enabled state lowers the count, so rewinding an idle one just resets its time.
  if (s.enabled_ && --playing_ == 0) module_->sleep(this);
  s.enabled_ = false;
  s.cursor_.restartAt(0);
}

AnimationState* Animation::start(std::string_view name, PlayKind kind) {
  AnimationState* s = state(name);
  if (!s) {
    if (missing_.insert(std::string(name)).second)
      Log::error("Animation on '" + this->name() + "' has no clip '" + std::string(name) + "'");
    return nullptr;
  }
  for (auto& other : states_)
    if (other.get() != s && other->enabled_) rewind(*other);
  if (!s->enabled_) {
    s->enabled_ = true;
    if (playing_++ == 0) module_->wake(this);
    // Marks the cursor as fresh, so the first step samples the start time itself and an event
    // exactly there fires.
    s->cursor_.restartAt(s->time());
  }
  ++generation_;
  module_->note(*this, s->name_, kind, s->normalizedTime(), s->speed_);
  return s;
}

bool Animation::play(std::string_view name) { return start(name, PlayKind::Play) != nullptr; }

bool Animation::play(std::string_view name, double normalizedTime, float speed) {
  if (AnimationState* s = state(name)) {
    // Time and speed are set before the start, which begins from the state's time. With a length
    // of 0.8, a normalized time of 1 begins at 0.8.
    s->setNormalizedTime(normalizedTime);
    s->setSpeed(speed);
  }
  return play(name);
}

bool Animation::crossFade(std::string_view name, float) {
  return start(name, PlayKind::CrossFade) != nullptr;
}

void Animation::stop() {
  for (auto& s : states_) rewind(*s);
  ++generation_;
  module_->note(*this, "", PlayKind::Stop, 0, 0);
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) {
    rewind(*s);
    ++generation_;
    module_->note(*this, s->name_, PlayKind::Stop, 0, 0);
  }
}

bool Animation::isPlaying() const { return playing_ > 0; }

bool Animation::isPlaying(std::string_view name) const {
  for (auto& s : states_)
    if (s->name_ == name) return s->enabled_;
  return false;
}

void Animation::evaluateFrame() {
  if (playing_ == 0) return;
  double dt = E().clock().deltaTime;
  // Only a play or a stop, which ends this walk, enables or disables other states.
  size_t left = playing_;
  for (size_t i = 0; i < states_.size() && left > 0; ++i) {
    AnimationState& s = *states_[i];
    if (!s.enabled_) continue;
    --left;
    auto clip = s.cursor_.clip();  // kept alive while its events run
    // Rewound before its events fire, so an event that asks sees the clip as stopped and can play
    // it again from the start.
    if (s.cursor_.step(gameObject(), dt * s.speed_, s.wrap_, passed_)) rewind(s);
    // Taken after the rewind and before the events; a different value afterwards means that an
    // event played or stopped something.
    uint64_t gen = generation_;
    fireClipEvents(gameObject(), passed_, [&] { return generation_ == gen && isActiveAndEnabled(); });
    if (generation_ != gen) return;  // what an event started is first evaluated next frame
  }
}

}  // namespace eng
