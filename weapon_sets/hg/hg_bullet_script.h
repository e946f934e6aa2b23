// The handgun's loose round, on "hg_002_bullet": a tap plays its clip, and an
// event of that clip removes it. A new showing brings it back.
#pragma once

#include "weapon_kit/part_kit.h"

class hg_bullet_script : public eng::Component {
  ENG_COMPONENT(hg_bullet_script)
 public:
  static inline bool click = false;  // the tap does nothing while it is set (nothing sets it)

  static constexpr const char *kObject = "hg_002_bullet", *kClip = "hg_shell_anim_1";

  void Start() override { click = false; }
  void OnTouchUp() {
    if (!click) mech::playClip(look_.component<eng::Animation>(kObject), kClip);
  }
  void UnistiME() { eng::Destroy(object()); }
  static eng::OpTable MakeOps() {
    return {{"OnTouchUp", &hg_bullet_script::OnTouchUp}, {"UnistiME", &hg_bullet_script::UnistiME}};
  }

 private:
  mech::Lookups look_{this};
};
