// The slide or bolt of a control set, on its slide, cocking knob, charging
// handle or bolt: the press pulls it back, the release sends it forward.
// Between them they chamber a round from a seated magazine, throw out a
// round already chambered (one off the count), cock an external hammer and
// send home a pistol slide that the last shot left locked back. The sets
// work it in one of five schemes (`SlideScheme`), each the game's own order
// of tests: later tests see what earlier ones wrote.
//
// Its flags are what the other parts read: the slide-back flag (`back`),
// the chamber flag (`chambered`) and the finger on it (`finger`), each a
// process-wide field of the set's own slide class. A set may hook
// `ejectsLive()` (whether a live round can be thrown out; default yes).
#pragma once

#include <array>
#include <memory>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/part_kit.h"
#include "weapon_sets/counter.h"
#include "weapon_sets/hammer.h"
#include "weapon_sets/rows.h"

namespace sets {

enum class SlideScheme {
  Pistol,  // hg, gl, be, de: the slide also locks back after the last round
  Bolt,    // ak, as
  Uzi,
  Stroke,  // he, t21, mp: a stroke that ejected or chambered waits for a loaded magazine
  Handle,  // m16: the charging handle ejects only with the dust cover open
};

// A clip played on an object from a normalised time at a speed.
struct ClipPlay {
  const char* object = nullptr;
  const char* clip = nullptr;
  double from = 0;
  float speed = 1;
  bool crossFade = false;
};

inline void play(mech::Lookups& look, const ClipPlay& c) {
  if (c.clip) mech::playClip(look.component<eng::Animation>(c.object), c.clip, c.from, c.speed, c.crossFade);
}

struct SlideRow {
  const char* object;         // the slide, knob, handle or bolt; its source sounds
  const char* tag = nullptr;  // found by this tag instead
  SlideScheme scheme = SlideScheme::Pistol;
  std::array<ClipPlay, 2> back{};  // the clips of the back stroke
  std::array<ClipPlay, 2> forward{};
  // Table of the stroke: the tilt pressed (rate, angle), the rate released,
  // the thrown-out round's first wait and the wait to its falling sound.
  Tilt pressTilt{};
  float releaseRate = 0;
  double ejectWait = 0;
  double fallWait = 0;
  const char* fallRoutine = "Bullets";
  // Stroke scheme: the round shown after the release from this count, and
  // whether the stroke chambers on a seated magazine (else on a count).
  int showsRoundFrom = 1;
  bool chambersOnMagazine = true;
  // Creation also empties the chamber (elsewhere the counter's first frame
  // does, the count being 0).
  bool emptiesChamber = true;
};

template <class Self, class Set>
class Slide : public eng::Component {
  static constexpr const SlideRow& row = Set::slide;

 public:
  static inline bool back = false;       // the slide or bolt is back
  static inline bool chambered = false;  // a round is chambered: the set may fire
  static inline bool finger = false;     // a finger is on it (read where the set names it)

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd, Bull_Fall;
  eng::Ref<eng::Object> MetakEff;  // the round emitter "Meci", found at creation

  void Start() override {
    back = finger = false;
    if (row.emptiesChamber) chambered = false;
    MetakEff = eng::Find("Meci");
  }

  void OnTouchDown() {
    switch (row.scheme) {
      case SlideScheme::Pistol:
        return pistolPress();
      case SlideScheme::Bolt:
        return boltPress();
      case SlideScheme::Uzi:
        return uziPress();
      case SlideScheme::Stroke:
        return strokePress();
      case SlideScheme::Handle:
        return handlePress();
    }
  }
  void OnTouchUp() {
    tiltBack();
    switch (row.scheme) {
      case SlideScheme::Pistol:
        return pistolRelease();
      case SlideScheme::Bolt:
        return boltRelease();
      case SlideScheme::Uzi:
        return uziRelease();
      case SlideScheme::Stroke:
        return strokeRelease();
      case SlideScheme::Handle:
        return handleRelease();
    }
  }
  void BulletOn() { mech::showSprite(eng::Find("BulletSprite"), true); }
  void BulletOff() { mech::showSprite(eng::Find("BulletSprite"), false); }
  void MetakAnim() { mech::emit(MetakEff.get(), 1); }

  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &Slide::OnTouchDown},
            {"OnTouchUp", &Slide::OnTouchUp},
            {"BulletOn", &Slide::BulletOn},
            {"BulletOff", &Slide::BulletOff},
            {"MetakAnim", &Slide::MetakAnim}};
  }
  static eng::OpUses MakeUses() {
    if constexpr (requires { Set::hammer; })
      return {.messages = {{Set::hammer.object, kHammerBack}}};
    else
      return {};
  }

 private:
  static int count() { return Set::Counter::count; }
  static bool seated() { return Set::Magazine::seated; }
  static bool ejectsLive() {
    if constexpr (requires { Set::ejectsLive(); })
      return Set::ejectsLive();
    else
      return true;
  }

  // ---- the schemes ----
  void pistolPress() {
    if (!back) tiltPressed();
    if (chambered && count() >= 1) {
      back = true;
      stroke(row.back);
      ejectLive();
      cockHammer();
    }
    if (!back) {
      stroke(row.back);
      back = true;
      cockHammer();
      if (!chambered && seated()) chambered = true;
    }
    if (!chambered && count() >= 1 && back) {  // the slide lock released
      stroke(row.forward);
      back = false;
      chambered = true;
      roundByCount(1);
    }
  }
  void pistolRelease() {
    if (!back) return;
    stroke(row.forward);
    back = false;
    roundByCount(1);
  }

  void boltPress() {
    tiltPressed();
    finger = true;
    if (back) return;
    if (chambered) {
      back = true;
      stroke(row.back);
      ejectLive();
      return;
    }
    stroke(row.back);
    back = chambered = true;
  }
  void boltRelease() {
    finger = false;
    if (back) {
      back = false;
      chambered = true;
    }
    if (!chambered) return;
    stroke(row.forward);
    roundByCount(1);
  }

  void uziPress() {
    tiltPressed();
    if (back) return;
    stroke(row.back);
    back = true;
    if (chambered && count() > 0) ejectLive();
    if (seated() && !chambered) chambered = true;
  }
  void uziRelease() {
    if (back) {
      stroke(row.forward);
      back = false;
      if (seated() && count() > 0) chambered = true;
    }
    if (chambered && count() > 0 && seated()) roundByCount(1);
  }

  void strokePress() {
    tiltPressed();
    stroke(row.back);
    if (chambered && !back && count() > 0) {
      back = true;
      ejectLive();
    }
    const bool canChamber = row.chambersOnMagazine ? seated() : count() > 0;
    if (!chambered && !back && canChamber) back = chambered = true;
  }
  void strokeRelease() {
    stroke(row.forward);
    if (back && seated() && count() > 0) {
      back = false;
      chambered = true;
    }
    if (chambered && count() > 0 && seated()) roundByCount(row.showsRoundFrom);
  }

  void handlePress() {
    tiltPressed();
    if (back) return;
    stroke(row.back);
    back = true;
    if (chambered && ejectsLive() && count() > 0) ejectLive();
  }
  void handleRelease() {
    if (!back) return;
    stroke(row.forward);
    roundByCount(1);
    back = false;
    if (seated() && count() > 0) chambered = true;
  }

  // ---- the shared steps ----
  void tiltPressed() {
    shakeRotate::rotateFloat = row.pressTilt.rate;
    shakeRotate::rotate = row.pressTilt.angle;
  }
  void tiltBack() {
    shakeRotate::rotateFloat = row.releaseRate;
    shakeRotate::rotate = 0;
  }
  void stroke(const std::array<ClipPlay, 2>& clips) {
    for (const ClipPlay& c : clips) play(look_, withObject(c));
    mech::oneShot(source(), &clips == &row.back ? Gun_Reload_Back : Gun_Reload_Fwd);
  }
  // A clip of the row without an object plays on the slide itself.
  ClipPlay withObject(ClipPlay c) {
    if (!c.object) c.object = row.object;
    return c;
  }
  static void roundByCount(int atLeast) { mech::showSprite(eng::Find("BulletSprite"), count() >= atLeast); }

  // The chambered round flies out and is taken off the count.
  void ejectLive() {
    roundByCount(2);
    StartRoutine("WaitCaure", WaitCaure());
    StartRoutine(row.fallRoutine, Falls());
    if (auto* counter = look_.component<typename Set::Counter>(Set::counter.object)) counter->dec();
  }
  eng::Routine WaitCaure() {
    co_await eng::Seconds(row.ejectWait);
    BulletOff();
    MetakAnim();
    co_await eng::Seconds(0.1);
    if (chambered) roundByCount(1);
  }
  eng::Routine Falls() {
    co_await eng::Seconds(row.fallWait);
    mech::oneShot(source(), Bull_Fall);
  }
  void cockHammer() {
    if constexpr (requires { Set::hammer; }) {
      if (Set::Hammer::cocked) return;
      sendToHammer<Set>(kHammerBack);
      Set::Hammer::cocked = true;
    }
  }

  eng::AudioSource* source() {
    eng::Object* o = nullptr;
    if constexpr (row.tag != nullptr)
      o = eng::FindWithTag(row.tag);
    else
      o = look_.object(row.object);
    return look_.on<eng::AudioSource>(o, row.object);
  }

  mech::Lookups look_{this};
};

}  // namespace sets
