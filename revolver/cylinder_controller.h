// The cylinder controller both revolver sets share, on the object that
// carries a revolver's chamber model. It alone changes a chamber: the other
// parts turn the cylinder angle and raise request flags (load a round, fire,
// load a moon clip, eject), and the controller serves them in its per-frame
// step, shows each chamber's round, case and spent marker, plays the sounds,
// counts the rounds and writes "live/chambers" into the gun view's counter.
//
// A request is served from the per-frame step, which runs before the timed
// routines of the frame: a routine it restarts in every frame that sees its
// flag therefore runs once, from the last frame in which the flag was seen.
//
// The chamber model is process-wide, shared by the parts of one set: each
// controller class derives from CylinderController<itself>, so the full and
// the simplified set keep their own. What a set does its own way (serving a
// fire request, the shot, an empty chamber's click, the moon clip's fill
// and the end of an ejection) is a hook the class defines:
//
//   static bool latchOpen();            the set's cylinder latch is open
//   void serveFire();                   step 4 of the per-frame step
//   void serveEject();                  step 6: restart the ejection
//   void loadRound();                   the load, one frame after the request
//   bool singleAction() const;          loads only at the gate or under the hammer
//   void shot();                        a live chamber fires
//   void firedLive();                   after the shot and the count
//   bool clicksOnEmpty() const;         the hammer falls on an empty chamber
//   eng::AudioSource* moonSound();      played when a moon clip goes in
//   static constexpr double kMoonWait;  from the request to the fill
//   static constexpr bool kEjectCounts; the ejection clears the occupied count
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio.h"
#include "engine/colors.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "revolver/cylinder_angle.h"
#include "shell/main_init.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/round_counter.h"

namespace revolver {

inline constexpr int kMaxChambers = 6;

// A chamber's state.
enum Chamber : int { kEmpty = 0, kLive = 1, kSpent = 2 };

// How a chamber's round shows in the diagram: loaded by a step, filled by a
// refill or a moon clip, or spent.
inline const eng::Color kLoadedLook{100, 100, 100, 1};
inline const eng::Color kFilledLook = eng::colors::white;
inline const eng::Color kSpentLook = eng::colors::gray;

template <class Self>
class CylinderController : public eng::Component {
 public:
  // ---- process-wide: the chamber model of the set ----
  static inline int bullet1State = 0, bullet2State = 0, bullet3State = 0, bullet4State = 0, bullet5State = 0,
                    bullet6State = 0;
  static inline int metakint = 0;  // occupied chambers (live or spent)
  static inline int metakid = angle::kFirstChamber;
  static inline bool fire = true;             // the step mode: false loads, true fires
  static inline bool fireend = false;         // a step has just fired a round
  static inline bool barell = true;           // while raised the unlimited refill is held off
  static inline bool metakplustrig = false;   // request: load one round
  static inline bool metakminustrig = false;  // request: fire
  static inline bool moontrig = false;        // request: load a moon clip
  static inline bool emptytrig = false;       // request: eject
  static inline int bulletnumber = 0;         // chambers of the cylinder in view

  // The state of chamber n (1..6).
  static int& bulletState(int n) {
    switch (n) {
      case 1:
        return bullet1State;
      case 2:
        return bullet2State;
      case 3:
        return bullet3State;
      case 4:
        return bullet4State;
      case 5:
        return bullet5State;
      default:
        return bullet6State;
    }
  }

  // ---- set on the template ----
  int bulletnumberInt = 6;  // 5 or 6
  eng::Ref<eng::AudioSource> Puni, Corak, CorakPrazni, Pucanj;
  // Chamber n's display objects at n - 1: its round in the diagram, its
  // spent marker, its bullet and its case in the cylinder. A cylinder of
  // five leaves the sixth empty.
  std::array<eng::Ref<eng::Object>, kMaxChambers> metak, buletUsed, bullet, shell;

  // ---- state ----
  int brojacmetkova = 0;  // live rounds, shown on the counter

  // ---- operations ----
  void metakplus() {
    fire = false;
    StopRoutine(kLoadRoutine);
    StartRoutine(kLoadRoutine, metakwait());
  }
  void metakminus() {
    metakminustrig = false;
    fireend = false;
    self().serveFire();
  }
  void moon() { StartRoutine(kMoonRoutine, moonwait()); }
  void empty() { self().serveEject(); }

  // The chamber step: acts on the chamber under the hammer.
  void ugao() {
    if (metakid == 0) {
      metakid = angle::kFirstChamber;
      eng::Log::info("0 !?");
    }
    if (metakid == angle::kFullTurn && bulletnumberInt != kMaxChambers) {
      metakid = angle::kFirstChamber;
      eng::Log::info(" ++");
    }
    const int n = angle::chamberUnderHammer(metakid);
    if (n == 0) return;
    if (fire)
      fireChamber(n);
    else
      loadUnderHammer(n);
  }

  void Update() override {
    if (eng::Text* t = mech::counterText())
      t->text = std::to_string(brojacmetkova) + "/" + std::to_string(bulletnumberInt);
    if (main_init::_unlimitAmmo && !barell) fillAll(kFilledLook);
    if (metakplustrig) metakplus();
    if (metakminustrig) metakminus();
    if (moontrig) {
      moontrig = false;
      moon();
    }
    if (emptytrig) empty();
  }

 protected:
  static constexpr const char* kLoadRoutine = "metakwait";
  static constexpr const char* kMoonRoutine = "moonwait";
  static constexpr const char* kEjectRoutine = "emptywait";
  static constexpr double kEjectStep = 0.07;  // between the chambers of an ejection

  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }

  // The chambers this cylinder has, 1..chambers().
  int chambers() const { return bulletnumberInt < 0 ? 0 : std::min(bulletnumberInt, kMaxChambers); }

  // What a controller resets when it is made: an empty cylinder, nothing
  // shown, and no request left over from the revolver shown before.
  void resetChambers() {
    brojacmetkova = 0;
    metakint = 0;
    bulletnumber = bulletnumberInt;
    for (int n = 1; n <= kMaxChambers; ++n) {
      show(n, false, false, false, false);
      bulletState(n) = kEmpty;
    }
    barell = false;
    metakplustrig = metakminustrig = moontrig = emptytrig = false;
    fire = true;
    fireend = false;
  }

  // Shows or hides chamber n's round sprite, spent marker, bullet and case.
  void show(int n, bool round, bool spent, bool bulletShown, bool caseShown) {
    const size_t i = static_cast<size_t>(n - 1);
    mech::showSprite(metak[i].get(), round);
    mech::showSprite(buletUsed[i].get(), spent);
    mech::showSprite(bullet[i].get(), bulletShown);
    mech::showSprite(shell[i].get(), caseShown);
  }
  void colourRound(int n, const eng::Color& c) {
    if (eng::Object* o = metak[static_cast<size_t>(n - 1)].get())
      if (auto* r = o->GetComponent<eng::SpriteRenderer>()) r->setColor(c);
  }

  // Every chamber of the cylinder live, as a refill or a moon clip leaves it.
  void fillAll(const eng::Color& look) {
    for (int n = 1; n <= chambers(); ++n) {
      show(n, true, false, true, true);
      colourRound(n, look);
      bulletState(n) = kLive;
    }
    metakint = chambers();
    brojacmetkova = chambers();
  }

  // A round into an empty chamber n.
  void loadChamber(int n) {
    show(n, true, false, true, true);
    colourRound(n, kLoadedLook);
    bulletState(n) = kLive;
    ++metakint;
    ++brojacmetkova;
    play(Puni);
  }

  // The hammer falls on chamber n.
  void fireChamber(int n) {
    switch (bulletState(n)) {
      case kSpent:
        play(Corak);
        return;
      case kLive:
        fireend = true;
        colourRound(n, kSpentLook);
        mech::showSprite(buletUsed[static_cast<size_t>(n - 1)].get(), true);
        bulletState(n) = kSpent;
        self().shot();
        --brojacmetkova;
        self().firedLive();
        return;
      default:
        if (self().clicksOnEmpty()) play(CorakPrazni);
    }
  }

  // The load under the hammer: into chamber n when it is empty, else into
  // the next empty chamber by rising angle; a cylinder with none refuses
  // and stays where it is. A single-action cylinder never turns on.
  void loadUnderHammer(int n) {
    if (bulletState(n) == kEmpty) {
      loadChamber(n);
      return;
    }
    if (self().singleAction()) return;
    int a = metakid;
    for (int tries = 1; tries < chambers(); ++tries) {
      a = angle::forwardOneChamber(a);
      if (a == angle::kFullTurn && bulletnumberInt != kMaxChambers) a = angle::kFirstChamber;
      const int m = angle::chamberUnderHammer(a);
      if (bulletState(m) == kEmpty) {
        metakid = a;
        loadChamber(m);
        return;
      }
    }
  }

  // A double-action load: one chamber on, then the chamber step.
  void loadNextChamber() {
    if (bulletnumberInt != 5 && bulletnumberInt != kMaxChambers) return;
    metakid = angle::loadTurn(metakid, bulletnumberInt);
    ugao();
  }

  static void play(const eng::Ref<eng::AudioSource>& s) {
    if (s) s->play();
  }

  eng::Routine metakwait() {
    co_await eng::NextFrame();
    self().loadRound();
  }

  eng::Routine moonwait() {
    co_await eng::Seconds(Self::kMoonWait);
    fillAll(kFilledLook);
    if (eng::AudioSource* s = self().moonSound()) s->play();
    barell = false;
    moontrig = false;
  }

  // The double-action ejection: the bullets go at once, then the rounds of
  // the diagram one chamber at a time, then the cases and the states.
  eng::Routine emptywait() {
    for (int n = 1; n <= kMaxChambers; ++n) mech::showSprite(bullet[static_cast<size_t>(n - 1)].get(), false);
    for (int n = 1; n <= kMaxChambers; ++n) {
      co_await eng::Seconds(kEjectStep);
      mech::showSprite(metak[static_cast<size_t>(n - 1)].get(), false);
      mech::showSprite(buletUsed[static_cast<size_t>(n - 1)].get(), false);
    }
    for (int n = 1; n <= kMaxChambers; ++n) {
      bulletState(n) = kEmpty;
      mech::showSprite(shell[static_cast<size_t>(n - 1)].get(), false);
    }
    barell = false;
    if (Self::kEjectCounts) metakint = 0;
    brojacmetkova = 0;
  }
  void restartEjection() {
    StopRoutine(kEjectRoutine);
    StartRoutine(kEjectRoutine, emptywait());
  }
};

}  // namespace revolver
