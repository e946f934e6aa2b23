// The breech of the M16's grenade launcher, on its barrel "rel_part": a
// swipe forward (to the right) slides the barrel open, a swipe back closes
// it, and tool button 7 does either. A swipe the wrong way clicks; one more
// up or down than sideways does nothing. Opening after a launch throws the
// spent case out (and, after the fourth launch, asks for an interstitial),
// which lets a new grenade be laid beside the gun.
//
// While a finger is on the breech the launcher's trigger waits and the
// weapon leans a little; the opening and closing rock it. Swipes and the
// button wait while a launch runs or a case is on its way out.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class m16_grenade_reload : public eng::Component {
  ENG_COMPONENT(m16_grenade_reload)
 public:
  static inline bool m16_grenade_reloaded = false;  // the breech is open
  static inline bool anim_run = false;              // a case is on its way out
  static inline bool prstDole = false;              // a finger is on the breech

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd, Grenade_Fall, Locked;

  // ---- state ----
  glm::vec2 pressedAt{0}, swipe{0};

  void Start() override;
  void OnTouchDown();  // the press handler
  void OnTouchUp();    // the release handler
  void StaviKapislu();
  void ReloadFwd() {}

  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &m16_grenade_reload::OnTouchDown},
            {"OnTouchUp", &m16_grenade_reload::OnTouchUp},
            {"StaviKapislu", &m16_grenade_reload::StaviKapislu},
            {"ReloadFwd", &m16_grenade_reload::ReloadFwd}};
  }

  static constexpr const char* kObject = "rel_part";
  static constexpr const char* kShellPart = "ShellPart";

 private:
  bool waiting() const;
  void open();
  void close();
  void sound(const std::shared_ptr<eng::AudioClip>& clip) { mech::oneShot(source_.get(), clip); }
  eng::Routine ejectCase();

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> clips_, grenadeClips_;
  eng::Ref<eng::AudioSource> source_;
  eng::Ref<eng::Component> follower_;
};
