// The trigger of the M16's grenade launcher, on "grenade_trigger" (and tool
// button 6). It lays a grenade beside the gun when the rifle is shown, and
// a new one whenever none is left. Each press clicks for a case still in the
// breech, an open breech and a launcher with no grenade; a loaded launcher
// with its breech closed launches: the rifle kicks back, 0.41 s after the
// press the grenade leaves with its sound and flash, and 1.5 s later it is
// heard exploding. The spent case stays in the breech until it is opened.
// A launch is no rifle shot: it is not counted in the total of shots and
// neither vibrates nor flashes the phone's light.
//
// Nothing happens while a finger is on the breech, and a second launch
// waits for the one under way (so under unlimited ammunition one press
// launches one grenade). A trigger still held after a launch meets a new
// first frame: it clicks again and, with unlimited ammunition, launches
// again.
#pragma once

#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class m16_grenade_trigger_script : public eng::Component {
  ENG_COMPONENT(m16_grenade_trigger_script)
 public:
  static inline bool fired = false;    // a spent case is in the breech
  static inline bool animRun = false;  // a launch runs: the breech waits
  static inline int P = 0;             // launches since the last interstitial request

  // ---- set on the template ----
  std::string granade;  // the grenade's template
  std::shared_ptr<eng::AudioClip> Grenade_Launch, Grenade_Explode, Locked;
  float fireRate = 0.15f;

  // ---- state ----
  double nextFire = 0;
  bool pressed = false;  // this press has had its first frame
  float pitch = 1;       // of the last explosion

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTouchOver();  // the hold handler
  void OnTouchUp();    // the release handler
  void Pucaj();
  void DodajMoon();
  void PrstGore();

  static eng::OpTable MakeOps() {
    return {{"OnTouchOver", &m16_grenade_trigger_script::OnTouchOver},
            {"OnTouchUp", &m16_grenade_trigger_script::OnTouchUp},
            {"Pucaj", &m16_grenade_trigger_script::Pucaj},
            {"DodajMoon", &m16_grenade_trigger_script::DodajMoon},
            {"PrstGore", &m16_grenade_trigger_script::PrstGore}};
  }

  static constexpr const char* kObject = "grenade_trigger";

 private:
  eng::Routine WaitAnim();
  eng::Routine Explode();
  void trigger(double from, float speed);
  void sound(const std::shared_ptr<eng::AudioClip>& clip, float pitch);
  void layIfGone();

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> clips_, recoil_;
  eng::Ref<eng::AudioSource> source_;
  eng::Ref<eng::Component> follower_;
};
