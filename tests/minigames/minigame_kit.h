// What every mini-game's tests read: objects shown or hidden, whatever
// their parents, and the clips played on the frame's effects source.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"

namespace kit {

inline bool shown(const std::string& name) {
  eng::Object* o = nullptr;
  eng::E().forEachObject([&](eng::Object& x) {
    if (!o && x.name() == name) o = &x;
  });
  return o && o->activeInHierarchy();
}

// Each clip played once on the effects source, in order.
inline std::vector<std::string> effects() {
  std::vector<std::string> out;
  for (const auto& e : eng::E().need<eng::AudioModule>().record())
    if (e.kind == eng::AudioKind::OneShot && e.object == "Effects") out.push_back(e.clip);
  return out;
}

inline size_t played(const std::string& clip) {
  size_t n = 0;
  for (const auto& c : effects()) n += c == clip;
  return n;
}

// The game time of the clip's first play, -1 when it never played.
inline double timeOf(const std::string& clip) {
  for (const auto& e : eng::E().need<eng::AudioModule>().record())
    if (e.clip == clip) return e.time;
  return -1;
}

}  // namespace kit
