#include "engine/animation_module.h"

#include <algorithm>

namespace eng {

void AnimationModule::remove(ClipDriver* d) { drivers_.remove(d); }

void AnimationModule::afterLateUpdate() {
  // Events may add players; those wait for the next frame.
  Engine& e = E();
  size_t n = drivers_.size();
  for (size_t i = 0; i < n; ++i) {
    ClipDriver* d = drivers_[i];
    if (!d) continue;
    Component& c = *d->component_;
    const Object* o = c.object();
    if (!c.enabled() || !o || !o->activeInHierarchy() || o->destroyMarked()) continue;
    e.guarded("animation", &c, [&] { d->evaluateFrame(); });
  }
}

void AnimationModule::note(const Component& player, std::string name, PlayKind kind, double normalizedTime,
                           float speed) {
  if (plays_.size() >= kRecordLimit) plays_.pop_front();
  plays_.push_back({Time::time(), player.object()->name(), std::move(name), kind, normalizedTime, speed});
  ++noted_;
}

}  // namespace eng
