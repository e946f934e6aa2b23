// The loading gate of a tube magazine, on the weapon's "clip": opened by a
// swipe down or right on it, closed by a swipe up or left, or either by
// tool button 4 ("SarzerF"). Each motion takes 0.15 s, during which the
// gate takes no other request, and no request is taken while a dragged
// cartridge is going in. Shells go in only while the gate is open; opening
// it is where the weapon asks for an interstitial after four tubes' worth
// of shots, unless the weapon paces them by its own count (the pump shotgun
// of its control set: the shotgun set's counts are another weapon's). A
// weapon with a release-button model ("clip_button") has that button
// pressed in by a touch on the closed gate.
//
// Its process-wide flag is the kit's, so that the pump shotgun of its own
// control set, which carries this gate, reads it too; the gate needs
// nothing else of the shotgun set.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shared_flags.h"

class sp_clip_button : public eng::Component {
  ENG_COMPONENT(sp_clip_button)
 public:
  // ---- process-wide ----
  static inline bool& sp_clip = mech::shared::gateClosed;  // the gate is closed

  // ---- set on the template ----
  bool clipButton = false;  // the release-button model "clip_button" with its clip "clipButAn"
  bool naKlik = false;      // a touch on the gate only writes a line to the log
  bool ownPacing = false;   // the weapon paces its interstitials itself: opening asks for none
  std::shared_ptr<eng::AudioClip> clip_in, clip_out, cant;

  // ---- state ----
  bool OnClick = false;    // the next release follows button 4: no swipe is read
  bool animRun = false;    // a gate motion runs
  bool dugmeKlik = false;  // the release button is pressed in
  glm::vec2 pressPoint{0.f};

  // ---- steps and operations ----
  void OnTouchDown();
  void OnTouchUp() { CallMouseUp(); }
  void CallMouseUp();
  void SarzerF();
  void SarzerGore();  // close
  void SarzerDole();  // open
  void PozReklamu();
  void GateOpen() { mech::playClip(anim_.get(), "gateDown", 0, 1); }
  void GateClosed() { mech::playClip(anim_.get(), "gateDown", 1, -1); }
  void clip_r();
  void clip_l();

  void Start() override;
  static eng::OpTable MakeOps();

 private:
  bool busy() const;
  bool buttonModel() const;
  bool close();
  bool open();
  eng::Routine motionEnds(bool closed);
  eng::Routine buttonReturns();

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_, buttonAnim_;
  eng::Ref<eng::AudioSource> aud_;
};
