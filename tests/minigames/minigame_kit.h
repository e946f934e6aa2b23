// What every mini-game's tests read and do: objects shown or hidden,
// whatever their parents, texts, the clips played on the frame's effects
// source; the back key, and frames until something happens. A game's stage
// holds the driver and says the same in its own words.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"

namespace kit {

inline bool shown(const std::string& name) {
  eng::Object* o = nullptr;
  eng::E().forEachObject([&](eng::Object& x) {
    if (!o && x.name() == name) o = &x;
  });
  return o && o->activeInHierarchy();
}

// The text of the first object of that name, its menu shown or not.
inline std::string text(const std::string& name) {
  std::string out;
  bool found = false;
  eng::E().forEachObject([&](eng::Object& o) {
    if (found || o.name() != name) return;
    if (auto* t = o.GetComponent<eng::Text>()) out = t->text, found = true;
  });
  return out;
}

inline void back(eng::TestDriver& d) {
  d.keyDown(eng::Key::Back);
  d.frame();
  d.keyUp(eng::Key::Back);
  d.frame();
}

// Frames until the condition holds, at most this many seconds of frames.
template <class F>
bool until(eng::TestDriver& d, F done, double seconds) {
  for (int f = 0; f < seconds / d.delta(); ++f) {
    if (done()) return true;
    d.frame();
  }
  return done();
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

class MiniGameStage {
 public:
  explicit MiniGameStage(eng::TestDriver::Content content) : d(std::move(content)) {}
  eng::TestDriver d;

  void back() { kit::back(d); }
  template <class F>
  bool until(F done, double seconds = 4) {
    return kit::until(d, done, seconds);
  }
  bool shown(const std::string& name) { return kit::shown(name); }
  std::vector<std::string> effects() const { return kit::effects(); }
  size_t played(const std::string& clip) const { return kit::played(clip); }
  double timeOf(const std::string& clip) const { return kit::timeOf(clip); }
  std::string text(const std::string& name) { return kit::text(name); }
  int saved(const char* key) { return std::get<int32_t>(d.store().persisted().at(key)); }
};

}  // namespace kit
