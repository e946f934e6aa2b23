// The action worked by hand of the bolt-action sniper, the pump shotgun and
// the lever rifle: each touch (the pump: also tool button 2 and a jerk of
// the phone) is one stroke, back when the action is closed and forward when
// it is open. Every stroke tilts the weapon and plays its clips and sound;
// the forward stroke chambers a round, and the back stroke is where each
// set throws out what is chambered, by its own rules (the set's class gives
// `forwardDone()` and `backDone()`, and may give `strokeBegins()`).
//
// Its flags are what the other parts read: `back` (the action is open) and
// `chambered`. A thrown-out case or round flies from its emitter ("Caure",
// "Meci") after the row's wait and is heard falling later.
#pragma once

#include <array>
#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_sets/rows.h"
#include "weapon_sets/slide.h"

namespace sets {

// A case or live round thrown out by a back stroke.
struct Ejection {
  double wait;                  // until it flies from its emitter
  double fallWait;              // from the stroke until it is heard falling
  bool smokes = false;          // "SniperC" beside the action puffs with it
  const char* hides = nullptr;  // a sprite taken out of sight as it flies
  bool hidesOnlyWhenEmpty = false;
};

struct ActionRow {
  const char* object;                         // touched; its source sounds the strokes
  const char* fallSource = nullptr;           // where the falls are heard; else the action's source
  std::array<ClipPlay, 3> back{}, forward{};  // an entry without an object plays on the action
  Tilt backTilt, forwardTilt;
  Ejection caseOut, roundOut;
  bool emptiesChamber = true;  // creation also empties the chamber
};

template <class Self, class Set>
class ManualAction : public eng::Component {
  static constexpr const ActionRow& row = Set::action;

 public:
  static inline bool back = false;       // the action is open
  static inline bool chambered = false;  // a round is chambered

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd, caseFalls, roundFalls;
  eng::Ref<eng::Object> CauraEff, MetakEff;  // the emitters, found when enabled

  void OnEnable() override {
    CauraEff = eng::Find("Caure");
    MetakEff = eng::Find("Meci");
  }
  void Start() override {
    back = false;
    if (row.emptiesChamber) chambered = false;
  }
  void OnTouchDown() { stroke(); }

  static eng::OpTable MakeOps() { return {{"OnTouchDown", &ManualAction::OnTouchDown}}; }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  static int count() { return Set::Counter::count; }

  void stroke() {
    if constexpr (requires(Self & s) { s.strokeBegins(); }) self().strokeBegins();
    if (back) {
      tilt(row.forwardTilt);
      playAll(row.forward, Gun_Reload_Fwd);
      back = false;
      chambered = true;
      Set::Trigger::fired = false;
      self().forwardDone();
    } else {
      tilt(row.backTilt);
      playAll(row.back, Gun_Reload_Back);
      back = true;
      self().backDone();
    }
  }

  // What a back stroke throws out.
  void throwCase() {
    StartRoutine("WaitCaure", flies(row.caseOut, CauraEff));
    StartRoutine("CaseFalls", falls(row.caseOut.fallWait, caseFalls));
  }
  void throwRound() {
    StartRoutine("WaitMeci", flies(row.roundOut, MetakEff));
    StartRoutine("RoundFalls", falls(row.roundOut.fallWait, roundFalls));
  }
  // A live round thrown out is one round fewer.
  void takeRound() {
    if (auto* counter = look_.component<typename Set::Counter>(Set::counter.object)) counter->dec();
  }

  mech::Lookups look_{this};

 private:
  void playAll(const std::array<ClipPlay, 3>& clips, const std::shared_ptr<eng::AudioClip>& sound) {
    for (ClipPlay c : clips) {
      if (!c.object) c.object = row.object;
      play(look_, c);
    }
    mech::oneShot(look_.component<eng::AudioSource>(row.object), sound);
  }
  eng::Routine flies(Ejection e, eng::Ref<eng::Object> emitter) {
    co_await eng::Seconds(e.wait);
    mech::emit(emitter.get(), 1);
    if (e.smokes) mech::playParticles(look_.child(gameObject().parent(), "SniperC"));
    if (e.hides && (!e.hidesOnlyWhenEmpty || count() == 0)) mech::showSprite(eng::Find(e.hides), false);
  }
  eng::Routine falls(double wait, std::shared_ptr<eng::AudioClip> sound) {
    co_await eng::Seconds(wait);
    const char* where = row.fallSource ? row.fallSource : row.object;
    mech::oneShot(look_.component<eng::AudioSource>(where), sound);
  }
};

}  // namespace sets
