// The rocket of the rocket launcher and the grenade of the M16's launcher: a
// round lying beside the gun that a finger drags into its launcher's loading
// zone (tagged "cev", as the kit's loose pieces), or that tool button 5
// loads. Dropped elsewhere, or where the launcher will not take it, it
// clicks and springs back to its place. A load plays the round's clip into
// the launcher (a quicker one when it was dragged there); 0.35 s later it
// lies in the launcher and can no longer be picked up, and after its set's
// delay it is armed.
//
// Tool button 5 reaches a copy of this part that stays on the weapon, since
// the round lying by the gun is gone after each launch: every step finds the
// round it works by its copy's name, and a step whose round is gone skips
// what it would have done to it (logged once).
//
// Each flag belongs to the class the game names (`bz_bullet::animRun`,
// `m16_grenade_script::granade_loaded`). The class gives, as hooks:
//   static void created()    what else a new round clears
//   static bool mayLoad()    the launcher takes a round now
//   void loadBegun()         what else the start of a load does
//   void seated()            what else the round's coming to rest does
//   void armed()             the arming
//   void DodajMetak()        tool button 5
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "weapon_kit/loose_piece.h"
#include "weapon_kit/part_kit.h"
#include "weapon_sets/loose_place.h"

namespace sets {

struct DragRoundRow {
  LoosePlace place;  // where a new round lies, and its copy's name
  // A loaded launcher springs a new round back; else it takes no notice.
  bool loadedRefuses;
  // From the start of a load to the arming: dragged in, and by the button.
  double armAfterDrag, armAfterButton;
};

// How long a load's clip runs before the round lies in the launcher.
inline constexpr double kSeatWait = 0.35;

template <class Self, class Set>
class DragRound : public LooseCopy {
  static constexpr const DragRoundRow& row = Set::dragRound;

 public:
  static inline bool animRun = false;         // a load's clip runs
  static inline bool granade_loaded = false;  // a round lies in the launcher

  // ---- set on the template ----
  float distance = 20;  // the dragged round is held at distance - 1.5 in front of the camera
  double cekajZvuk = row.armAfterDrag, cekajZvuk2 = row.armAfterButton;
  std::shared_ptr<eng::AudioClip> Locked, Grenade_In;

  // ---- this round ----
  bool MousePress = false;  // dragged since the last load or refusal
  bool entered = false;     // inside the loading zone

  void Start() override {
    animRun = granade_loaded = false;
    entered = false;
    Self::created();
  }

  // The drag handler.
  void OnTouchDrag() {
    MousePress = true;
    mech::holdUnderFinger(gameObject(), distance);
  }
  void OnTriggerEnter(eng::Collider& other) override {
    if (mech::isTarget(other)) entered = true;
  }
  void OnTriggerExit(eng::Collider&) override { entered = false; }
  // The release handler.
  void OnTouchUp() {
    if (!entered || (row.loadedRefuses && granade_loaded))
      refuse();
    else
      UbaciMetak();
  }
  void PrstGore() {}

  void UbaciMetak() {
    if (animRun) return;
    if (granade_loaded || !Self::mayLoad()) {
      if (!granade_loaded || row.loadedRefuses) refuse();
      return;
    }
    const bool dragged = MousePress;
    mech::playClip(roundClips(), dragged ? "GranUlazi" : "GranUlazi2");
    arm(dragged ? cekajZvuk : cekajZvuk2);
    animRun = true;
    MousePress = entered = false;
    self().loadBegun();
    StartRoutine("Seat", Seat());
  }

  static eng::OpTable MakeOps() {
    return {{"OnTouchDrag", &DragRound::OnTouchDrag},
            {"OnTouchUp", &DragRound::OnTouchUp},
            {"DodajMetak", &Self::DodajMetak},
            {"PrstGore", &DragRound::PrstGore},
            {"UnistiME", &LooseCopy::UnistiME}};
  }

 protected:
  // The round lying by the gun or in the launcher, and what it has.
  eng::Object* round() { return look_.object(row.place.copy); }
  eng::Animation* roundClips() { return look_.on<eng::Animation>(round(), row.place.copy); }
  eng::AudioSource* roundSource() { return look_.on<eng::AudioSource>(round(), row.place.copy); }

  // The refusal: a click, and the round back at its place.
  void refuse() {
    mech::oneShot(roundSource(), Locked);
    MousePress = false;
    mech::playClip(roundClips(), "GranSpawn");
  }
  // The arming, `seconds` from now.
  void arm(double seconds) { StartRoutine("zvukPatrona", Arm(seconds)); }

  mech::Lookups look_{this};

 private:
  Self& self() { return static_cast<Self&>(*this); }

  eng::Routine Arm(double seconds) {
    co_await eng::Seconds(seconds);
    self().armed();
  }
  eng::Routine Seat() {
    co_await eng::Seconds(kSeatWait);
    granade_loaded = true;
    animRun = false;
    mech::setEnabled(look_.on<eng::BoxCollider>(round(), row.place.copy), false);
    self().seated();
  }
};

}  // namespace sets
