/*
 * Steps the awake clip players once a frame in the order they joined. Two lists, both sorted by
 * that order, hold all awake players and those worth visiting; the second is rebuilt when the UI
 * change count moves. Since events can alter either list during the walk, the walk finds its place
 * by order number and not by index.
 */
#include "engine/animation_module.h"

#include <algorithm>

namespace eng {

bool AnimationModule::before(const ClipDriver* d, uint64_t order) { return d->order_ < order; }

void AnimationModule::insert(std::vector<ClipDriver*>& list, ClipDriver* d) {
  list.insert(std::lower_bound(list.begin(), list.end(), d->order_, before), d);
}

void AnimationModule::erase(std::vector<ClipDriver*>& list, ClipDriver* d) {
  auto at = std::lower_bound(list.begin(), list.end(), d->order_, before);
  // Order numbers are unique, so the position found holds d or d is absent, as a player on an
  // inactive object may be from live_.
  if (at != list.end() && *at == d) list.erase(at);
}

void AnimationModule::wake(ClipDriver* d) {
  if (d->awake_) return;
  d->awake_ = true;
  insert(awake_, d);
  insert(live_, d);
  ++changes_;
}

void AnimationModule::sleep(ClipDriver* d) {
  if (!d->awake_) return;
  d->awake_ = false;
  erase(awake_, d);
  erase(live_, d);
  ++changes_;
}

void AnimationModule::sortOut() {
  bool building = E().constructing();
  live_.clear();
  for (ClipDriver* d : awake_) {
    const Object* o = d->component_->object();
    if (building || !o || o->activeInHierarchy()) live_.push_back(d);
  }
  // While building, the stored mark is one the change count does not match, which forces a rebuild
  // at the next check.
  liveAt_ = building ? ~0ull : Component::uiChanges();
  ++changes_;
}

void AnimationModule::afterLateUpdate() {
  // Events may add players; those wait for the next frame. A player an event
  // wakes or switches on is stepped in this walk when it joined after the
  // one being stepped.
  Engine& e = E();
  if (liveAt_ != Component::uiChanges()) sortOut();
  uint64_t limit = joined_, changes = changes_;
  for (size_t i = 0; i < live_.size();) {
    ClipDriver* d = live_[i];
    // Copied before the call, because an event may remove the player and d must not be read
    // afterwards.
    uint64_t order = d->order_;
    if (order >= limit) break;
    Component& c = *d->component_;
    const Object* o = c.object();
    if (c.enabled() && o && o->activeInHierarchy() && !o->destroyMarked())
      e.guarded("animation", &c, [&] { d->evaluateFrame(); });
    if (liveAt_ != Component::uiChanges()) sortOut();
    if (changes_ == changes) {
      ++i;
    } else {
      changes = changes_;
      // Goes on with the first player that joined later: after order 5 in 2, 5, 7 the walk takes
      // 7, even if 5 has just left the list.
      i = std::lower_bound(live_.begin(), live_.end(), order + 1, before) - live_.begin();
    }
  }
}

void AnimationModule::note(const Component& player, std::string name, PlayKind kind, double normalizedTime,
                           float speed) {
  if (plays_.size() >= kRecordLimit) plays_.pop_front();
  plays_.push_back({Time::time(), player.object()->name(), std::move(name), kind, normalizedTime, speed});
  ++noted_;
}

}  // namespace eng
