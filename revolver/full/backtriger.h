// The hammer of the full revolver set, on "Oroz": half cocked, fully cocked
// and let down by touch or tool button 6. In single action its moves turn
// the cylinder half a chamber (a chamber under the hammer becomes one at the
// loading gate and back); in double action cocking it turns the cylinder
// one chamber, the plain variant shows the hammer falling back at the
// release, and the Colt variant is let down by a second press.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class backtriger : public eng::Component {
  ENG_COMPONENT(backtriger)
 public:
  // ---- process-wide, cleared when a hammer is made ----
  static inline bool prstDole = false;   // a finger is on the hammer
  static inline bool cock = false;       // the hammer is cocked
  static inline bool halfcock = false;   // single action: at half cock, the gate's position
  static inline bool backtrig1 = false;  // single action: fully cocked by the hammer

  // ---- set on the template ----
  eng::Ref<eng::AudioSource> BTrigerAudio, BTrigerAudioRel;  // cock, release
  bool Colt = false, singleShot = false;

  // ---- operations ----
  void OnTouchDown() { DodajMoon(); }
  void OnTouchUp() { PrstGore(); }
  void DodajMoon();  // the hammer move
  void PrstGore();   // the finger lifts

  void Start() override;
  static eng::OpTable MakeOps();

 private:
  bool plainDoubleAction() const { return !Colt && !singleShot; }
  void singleAction();
  void trigger(const char* state);
  eng::Routine DeCock();

  mech::Lookups look_{this};
  eng::Ref<eng::Animator> anim_;
};
