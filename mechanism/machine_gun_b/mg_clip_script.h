// The belt box or box magazine of machine-gun set B: each touch on it, or
// tool button 4 ("SarzerF"), puts it in or takes it out, unless the weapon's
// dust cover is closed. Put in, it fills the gun (a round kept in the chamber
// counts on top) and un-charges the tap-worked bolt; taken out, it keeps
// only the chambered round, and it is where the set asks for an interstitial
// after four feeds' worth of shots of either trigger.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class mg_clip_script : public eng::Component {
  ENG_COMPONENT(mg_clip_script)
 public:
  // ---- process-wide ----
  static inline bool clip = false;      // the box is in
  static inline bool prstDole = false;  // a finger is on the box

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> clip_in, clip_out, off;
  bool gatling = false;     // a rotary gun: no jolt; out, the belt is redrawn and the gun empty
  bool noReload = false;    // the weapon needs no bolt work
  bool clipButton = false;  // the release button "clip_button" with its clip "clipButAn"
  bool Transp = false;      // a see-through magazine whose rounds the trigger draws
  bool plocica = false;     // the weapon has a dust cover

  void OnTouchDown() { SarzerF(); }
  void OnTouchUp();
  void SarzerF();

  void Start() override;
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }
  static eng::OpTable MakeOps();
  // What it sends "trigger" depends on its flags: a see-through box the box
  // trigger's rounds, a rotary gun's belt the belt trigger's redraw; neither
  // trigger answers the other's, so nothing is declared for the check.

 private:
  void takeOut();
  void putIn();
  void setCount(int n);
  eng::Routine Shake();
  eng::Routine MagOn();
  eng::Animation* releaseButton();

  mech::Lookups look_{this};
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::Animation> anim2_;
};
