// The screw-on silencer of the assault rifle's own control set, on
// "as_006_silencer_1": a tap screws it on or off with its clip "sil" played
// one way or the other. While it turns the rifle cannot fire; while it is on
// its shots are silenced. Its flag is the kit's, so that the universal
// trigger can clear it when it is made: a silencer left on an earlier weapon
// never carries over.
#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/shared_flags.h"

class as_silencer : public eng::Component {
  ENG_COMPONENT(as_silencer)
 public:
  static constexpr const char* kObject = "as_006_silencer_1";

  static inline bool& silencer_on = mech::shared::assaultSilencerOn;  // on, from the start of screwing on
  static inline bool sil_anim_on = false;                             // turning

  std::shared_ptr<eng::AudioClip> silencer, silencer_reverse;  // screwing on and off

  void Start() override { silencer_on = sil_anim_on = false; }
  void OnTouchUp();

  static eng::OpTable MakeOps() { return {{"OnTouchUp", &as_silencer::OnTouchUp}}; }

 private:
  eng::Routine Silencer();
  eng::Routine Wait();
  eng::Routine Silencer2();
  void turn(double from, float speed);
  void sound(const std::shared_ptr<eng::AudioClip>& clip);

  mech::Lookups look_{this};
};
