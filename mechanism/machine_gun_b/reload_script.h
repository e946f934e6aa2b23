// The tap-worked bolt of machine-gun set B, on "rel_button": every touch
// moves it the other way by its clip, back (which un-charges the gun) or
// forward (which charges it with a box in and rounds in the gun). With
// `noReload` the gun counts as charged from the start. The belt trigger
// sends it its fast return stroke after each shot of a `doubleBarrel` gun.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class reload_script : public eng::Component {
  ENG_COMPONENT(reload_script)
 public:
  // ---- process-wide ----
  static inline bool reloaded = false;      // the bolt is back
  static inline bool OnceReloaded = false;  // charged
  static inline bool prstDole = false;      // a finger is on the bolt

  // ---- set on the template ----
  bool noReload = false;  // charged from the start
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd;

  void OnTouchDown();
  void OnTouchUp() { prstDole = false; }
  // The strokes by their clips, which the weapon's own clips may call.
  void rel_part_back() { bolt(0, 1); }
  void rel_part_fwd() { bolt(1, -1); }
  void rel_part_backS() { bolt(0, 5.4f); }
  void rel_part_fwdS() { bolt(1, -2.8f); }
  void rel_panel_back() { carrier(0, 1); }
  void rel_panel_fwd() { carrier(1, -1); }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }
  static eng::OpTable MakeOps();

 private:
  void bolt(double from, float speed) { mech::playClip(anim_.get(), "rel_part_back", from, speed, true); }
  void carrier(double from, float speed) { mech::playClip(anim2_.get(), "rel_panel", from, speed, true); }

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_, anim2_;
  eng::Ref<eng::AudioSource> aud_;
};
