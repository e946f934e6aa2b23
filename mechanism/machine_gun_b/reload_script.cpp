/*
 * Works the bolt by alternate taps and keeps the charged state as a static flag that the belt
 * trigger reads. Each part has one clip for both directions, played from its start to go back and
 * from its end at negative speed to come forward.
 */
#include "mechanism/machine_gun_b/reload_script.h"

#include <string>

#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/machine_gun_b/mg_clip_script.h"

eng::OpTable reload_script::MakeOps() {
  return {
      {"OnTouchDown", &reload_script::OnTouchDown},       {"OnTouchUp", &reload_script::OnTouchUp},
      {"rel_part_back", &reload_script::rel_part_back},   {"rel_part_fwd", &reload_script::rel_part_fwd},
      {"rel_part_backS", &reload_script::rel_part_backS}, {"rel_part_fwdS", &reload_script::rel_part_fwdS},
      {"rel_panel_back", &reload_script::rel_panel_back}, {"rel_panel_fwd", &reload_script::rel_panel_fwd}};
}

// Start() also sets the flag, but this charges such a gun again each time it is enabled.
void reload_script::OnEnable() {
  if (noReload) OnceReloaded = true;
}

void reload_script::Start() {
  reloaded = prstDole = false;
  OnceReloaded = noReload;
  anim_ = look_.on<eng::Animation>(&gameObject(), "rel_button");
  anim2_ = look_.component<eng::Animation>("rel_panel");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "rel_button");
  mech::setPitch(aud_.get(), 1.2f);
}

void reload_script::OnTouchDown() {
  prstDole = true;
  if (reloaded) {
    rel_part_fwd();
    mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    reloaded = false;
    // Without a box or rounds the bolt still goes home but the gun stays un-charged, and it takes
    // two more taps, back and forward, to try again.
    if (mg_clip_script::clip && mg_bulletsNo::Bullets > 0) {
      OnceReloaded = true;
      eng::Log::info("oncereloaded =  " + std::string(OnceReloaded ? "True" : "False"));
    }
  } else {
    rel_part_back();
    mech::oneShot(aud_.get(), Gun_Reload_Back);
    reloaded = true;
    OnceReloaded = false;
  }
}
