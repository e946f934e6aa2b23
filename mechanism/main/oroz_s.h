// The external hammer of the modular part set, on "Oroz". Its process-wide
// flag is required for every shot of the universal trigger. A tap on it or
// tool button 3 ("LockState") cocks or lowers it, except while the slide is
// held back; the trigger, the slide and the lever send it the hammer's
// moves by name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class orozS : public eng::Component {
  ENG_COMPONENT(orozS)
 public:
  static inline bool cocked = false;

  std::shared_ptr<eng::AudioClip> cock;
  bool triger_hammer = false;  // working the hammer also moves the trigger to or from half pull

  void OnTouchDown() { LockState(); }
  void LockState();
  void orozBack();
  void orozBackSlow();
  void orozFwdSlow();

  void Start() override;
  // The hammer's moves the trigger, the handle and the levers send to "Oroz".
  static constexpr std::string_view kBack = "orozBack", kBackSlow = "orozBackSlow", kFwdSlow = "orozFwdSlow";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  mech::Lookups look_{this};
  eng::Ref<eng::Animator> orozA_;
  eng::Ref<eng::AudioSource> orozSnd_;
  eng::Ref<eng::Object> okidacGO_;
};
