/*
 * Holds clip data sorted by time and moves a cursor through it. A step advances the time, writes
 * the sampled curves onto the objects found by path, and lists the events passed; the caller fires
 * those afterwards, so events see the new pose. The listed events are pointers into the clip,
 * which must stay alive and gain no events while they are used.
 */
#include "engine/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/renderer.h"

namespace eng {

namespace {
// Frame times add up with rounding; a boundary this close counts as reached.
constexpr double kEps = 1e-6;
// A very short looping clip in a very long frame fires at most this many rounds of events.
constexpr long kMaxLoopsPerStep = 1000;

template <class Key>
void byTime(std::vector<Key>& keys) {
  // Stable, so events at the same time keep the order in which they were added.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace

glm::vec3 ClipCurve::vectorAt(float t) const {
  if (vectors.empty()) return glm::vec3(0.f);
  if (t <= vectors.front().time) return vectors.front().value;
  if (t >= vectors.back().time) return vectors.back().value;
  // The first key later than t. The two checks above put t strictly between the first and last
  // key, so both neighbours exist.
  auto hi = std::upper_bound(vectors.begin(), vectors.end(), t,
                             [](float v, const Vec3Key& k) { return v < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  // With keys of 0 at time 0 and -1 at time 0.8, t = 0.2 gives f = 0.25 and a value of -0.25.
  float f = span > 0 ? (t - lo->time) / span : 1.f;
  return glm::mix(lo->value, hi->value, f);
}

bool ClipCurve::flagAt(float t) const {
  if (flags.empty()) return false;
  // The tolerance lets a key at 0.1 take hold when rounding has left t at 0.0999995. Before the
  // first key, the first value holds.
  auto hi = std::upper_bound(flags.begin(), flags.end(), t + static_cast<float>(kEps),
                             [](float v, const FlagKey& k) { return v < k.time; });
  return hi == flags.begin() ? flags.front().value : (hi - 1)->value;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), wrap_(wrap) {}

AnimationClip& AnimationClip::addVectors(std::string path, CurveTarget target, std::vector<Vec3Key> keys) {
  byTime(keys);
  curves_.push_back({std::move(path), target, std::move(keys), {}});
  return *this;
}

AnimationClip& AnimationClip::addFlags(std::string path, CurveTarget target, std::vector<FlagKey> keys) {
  byTime(keys);
  curves_.push_back({std::move(path), target, {}, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::position(std::string path, std::vector<Vec3Key> keys) {
  return addVectors(std::move(path), CurveTarget::LocalPosition, std::move(keys));
}
AnimationClip& AnimationClip::rotation(std::string path, std::vector<Vec3Key> eulerDegrees) {
  return addVectors(std::move(path), CurveTarget::LocalRotation, std::move(eulerDegrees));
}
AnimationClip& AnimationClip::scale(std::string path, std::vector<Vec3Key> keys) {
  return addVectors(std::move(path), CurveTarget::LocalScale, std::move(keys));
}
AnimationClip& AnimationClip::active(std::string path, std::vector<FlagKey> keys) {
  return addFlags(std::move(path), CurveTarget::Active, std::move(keys));
}
AnimationClip& AnimationClip::spriteEnabled(std::string path, std::vector<FlagKey> keys) {
  return addFlags(std::move(path), CurveTarget::SpriteEnabled, std::move(keys));
}

AnimationClip& AnimationClip::event(float time, std::string_view op, Arg arg) {
  // The operation's name is turned into its id here, once, and not at each firing.
  events_.push_back({time, opId(op), std::move(arg)});
  byTime(events_);
  return *this;
}

// ---- a player's place in a clip ----

void ClipCursor::setClip(std::shared_ptr<const AnimationClip> clip) {
  clip_ = std::move(clip);
  size_t n = clip_ ? clip_->curves().size() : 0;
  // Both lists run parallel to the clip's curves, so a clip needs all its curves before it is set.
  // The time is left alone; callers follow with restartAt.
  targets_.assign(n, Ref<Object>());
  warned_.assign(n, false);
}

bool ClipCursor::step(Object& root, double dt, WrapMode wrap, std::vector<const ClipEvent*>& passed) {
  passed.clear();
  if (!clip_) return false;
  double length = clip_->length();
  double from = time_;
  bool inclusive = fresh_;
  // A fresh cursor stays where it is for one step, whatever dt is, so the starting pose is shown
  // before time moves.
  double to = fresh_ ? from : from + dt;
  fresh_ = false;

  bool ended = false;
  if (wrap == WrapMode::Once) {
    if (length <= 0) {
      to = 0;
      ended = true;
    } else if (dt > 0 && !inclusive && to >= length - kEps) {
      to = length;
      ended = true;
    } else if (dt < 0 && !inclusive && to <= kEps) {
      to = 0;
      ended = true;
    }
  }
  // Kept unwrapped for loops, since collectEvents works out the rounds passed from the running
  // time.
  time_ = to;

  double sample = to;
  if (wrap == WrapMode::Loop && length > 0) {
    sample = std::fmod(to, length);
    // fmod keeps the sign of the time: with length 2, a time of -0.5 becomes 1.5 when a loop runs
    // backward.
    if (sample < 0) sample += length;
  } else {
    sample = std::clamp(to, 0.0, length);
  }
  writePose(root, static_cast<float>(sample));
  collectEvents(from, to, inclusive, wrap, passed);
  return ended;
}

void ClipCursor::writePose(Object& root, float t) {
  const auto& curves = clip_->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const ClipCurve& c = curves[i];
    Object* target = targets_[i].get();
    if (!target) {
      // The search is repeated on each step until the object turns up, so one created later is
      // still picked up; the warning is given once per curve.
      target = root.findPath(c.path);
      if (!target) {
        if (!warned_[i])
          Log::warning("Clip " + clip_->name() + " on '" + root.name() + "': no object at '" + c.path + "'");
        warned_[i] = true;
        continue;
      }
      targets_[i] = target;
    }
    switch (c.target) {
      case CurveTarget::LocalPosition: {
        glm::vec3 v = c.vectorAt(t);
        if (v != target->localPosition()) target->setLocalPosition(v);
        break;
      }
      case CurveTarget::LocalRotation: {
        glm::quat q = quatFromEuler(c.vectorAt(t));
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // comparison is with the object's current rotation, so the small changes of a slow turn
        // add up until one is written.
        if (std::abs(glm::dot(q, target->localRotation())) < 1.f - 1e-7f) target->setLocalRotation(q);
        break;
      }
      case CurveTarget::LocalScale: {
        glm::vec3 v = c.vectorAt(t);
        if (v != target->localScale()) target->setLocalScale(v);
        break;
      }
      case CurveTarget::Active:
        target->SetActive(c.flagAt(t));
        break;
      case CurveTarget::SpriteEnabled:
        if (auto* sr = target->GetComponent<SpriteRenderer>()) {
          sr->setEnabled(c.flagAt(t));
        } else if (!warned_[i]) {
          Log::warning("Clip " + clip_->name() + ": no sprite renderer on '" + target->name() + "'");
          warned_[i] = true;
        }
        break;
    }
  }
}

// Events at absolute times k * length + e.time for the rounds k a loop passes.
// Forward the window is (from, to], backward [to, from); the first step after
// a start is the single point [from, from].
void ClipCursor::collectEvents(double from, double to, bool inclusive, WrapMode wrap,
                               std::vector<const ClipEvent*>& out) const {
  const auto& events = clip_->events();
  // A step that does not move, as with speed 0, passes no events unless it is the first after a
  // restart.
  if (events.empty() || (to == from && !inclusive)) return;
  double length = clip_->length();
  bool loop = wrap == WrapMode::Loop && length > 0;
  // floor, not truncation, gives times below zero their own rounds: with length 2, -0.5 lies in
  // round -1.
  auto round = [&](double t) { return loop ? static_cast<long>(std::floor(t / length)) : 0L; };
  if (to >= from) {
    // With length 2, a step from 1.9 to 2.1 covers rounds 0 and 1, so an event at time 0 is found
    // at 2.0.
    long first = round(from), last = std::min(round(to + kEps), first + kMaxLoopsPerStep);
    for (long k = first; k <= last; ++k)
      for (const ClipEvent& e : events) {
        double at = static_cast<double>(k) * length + e.time;
        // The tolerance is added at both ends of the window, so an event just after this step's
        // end fires now and is left out of the next step, which starts there. Each is passed once.
        bool afterFrom = inclusive ? at >= from - kEps : at > from + kEps;
        if (afterFrom && at <= to + kEps) out.push_back(&e);
      }
  } else {
    long first = round(from), last = std::max(round(to - kEps), first - kMaxLoopsPerStep);
    for (long k = first; k >= last; --k)
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        double at = static_cast<double>(k) * length + it->time;
        if (at < from - kEps && at >= to - kEps) out.push_back(&*it);
      }
  }
}

void fireClipEvent(Object& root, const ClipEvent& e) {
  // Addressed to the object that plays the clip, not to the descendants its curves move.
  E().sendMessage(&root, e.op, e.arg, Receiver::Required);
}

}  // namespace eng
