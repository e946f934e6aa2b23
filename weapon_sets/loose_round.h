// The loose shell or cartridge of the tube-fed sets: a copy of its template
// lies beside the gun, and a tap on it (or tool button 5, through a copy of
// this part that stays on the weapon, since each loose round is gone after
// its load) plays its clip into the gun, counts it in and rocks the weapon.
// The clip ends by removing the copy; the set's trigger lays a new one.
//
// Loads are refused while the tube is full and while the last load is
// under way; a new loose round ends that wait at its creation. A set may
// hook `loadBegins()` (the pump shotgun's shake hints).
#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/tilt.h"
#include "weapon_sets/loose_place.h"

namespace sets {

struct LooseRoundRow {
  const char* copy;    // the copy's name, found by the load and by the check
  const char* parent;  // the weapon's object it is laid under
  // Its place: "MasterParent_drag" and this offset, on screens narrower
  // than 3:2 and on the others.
  glm::vec2 narrow, wide;
  double recheck;  // how long each check waits before it lays a new one
  // The load: its clip and speed, how it rocks the weapon, the loading
  // sound, and when the next load is taken.
  const char* clip;
  float clipSpeed = 1;
  std::array<mech::TiltStep, 2> rock;
  double soundWait;
  double loadedWait;
};

inline constexpr double kWideFrom = 1.5;

// A copy of the template laid at its place; nothing without the drag holder.
inline void placeLooseRound(const LooseRoundRow& row, const std::string& path) {
  layLoose(
      {.copy = row.copy, .parent = row.parent, .narrow = row.narrow, .wide = row.wide, .wideFrom = kWideFrom},
      path);
}

template <class Self, class Set>
class LooseRound : public eng::Component {
  static constexpr const LooseRoundRow& row = Set::looseRound;

 public:
  static inline bool loading = false;  // a load is under way: the next one waits

  std::shared_ptr<eng::AudioClip> Shells_In;  // set on the template

  void Start() override { loading = false; }
  void OnTouchUp() { DodajMetak(); }
  void PrstGore() {}
  // The clip's last event.
  void UnistiME() { eng::Destroy(object()); }

  void DodajMetak() {
    if (Set::Counter::full || loading) return;
    eng::Object* copy = eng::Find(row.copy);
    auto* clip = copy ? copy->GetComponent<eng::Animation>() : nullptr;
    if (!clip || !clip->state(row.clip)) return;
    mech::playClip(clip, row.clip, 0, row.clipSpeed);
    StartRoutine("LoadTilt", mech::jolt<shakeRotate>(row.rock));
    if constexpr (requires(Self & s) { s.loadBegins(); }) static_cast<Self&>(*this).loadBegins();
    loading = true;
    if (auto* counter = look_.component<typename Set::Counter>(Set::counter.object)) counter->inc();
    StartRoutine("Loaded", Loaded());
  }

  static eng::OpTable MakeOps() {
    return {{"OnTouchUp", &LooseRound::OnTouchUp},
            {"DodajMetak", &LooseRound::DodajMetak},
            {"PrstGore", &LooseRound::PrstGore},
            {"UnistiME", &LooseRound::UnistiME}};
  }

 protected:
  mech::Lookups look_{this};

 private:
  eng::Routine Loaded() {
    co_await eng::Seconds(row.soundWait);
    if (eng::Object* copy = eng::Find(row.copy))
      mech::oneShot(copy->GetComponent<eng::AudioSource>(), Shells_In);
    co_await eng::Seconds(row.loadedWait);
    loading = false;
  }
};

}  // namespace sets
