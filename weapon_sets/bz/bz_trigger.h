// The rocket launcher's trigger, on "bz_011_trigger". It lays the rocket
// beside the launcher when the launcher is shown. Every press clicks; a
// press with an armed rocket in the tube launches it: the launcher kicks,
// and 0.16 s later the rocket leaves with its sound and flash, counted as a
// shot. The explosion is heard 1.3 s after that and watched through the
// launcher's second camera "Camera" for 3 s (4.1 s when the launch was the
// fourth since the last interstitial, which is asked for 1.1 s into the
// view). A new rocket is laid 3.1 s after the launch.
//
// The count reads "1/1" from a load to the end of the press that launches,
// and "0/1" otherwise.
#pragma once

#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class bz_trigger : public eng::Component {
  ENG_COMPONENT(bz_trigger)
 public:
  static inline bool bz_clicked = false;  // this press has launched
  static inline bool fired = false;       // launched, and no rocket loaded since

  // ---- set on the template ----
  std::string bz_011_bulletB;  // the rocket's template
  std::shared_ptr<eng::AudioClip> GunShot, Locked, Explosion;
  float fireRate = 0.15f;

  // ---- state ----
  double nextFire = 0;
  bool pressed = false;       // this press has had its first frame
  bool opalio_cekaj = false;  // the fire step is running
  int P = 0;                  // launches since the last interstitial request

  void OnEnable() override;
  void Start() override;
  void OnTouchOver();  // the hold handler
  void OnTouchUp();    // the release handler
  void Pucaj();

  // "0/1" or "1/1" into the gun view's count.
  static void showCount(bool loaded);

  static eng::OpTable MakeOps() {
    return {{"OnTouchOver", &bz_trigger::OnTouchOver},
            {"OnTouchUp", &bz_trigger::OnTouchUp},
            {"Pucaj", &bz_trigger::Pucaj}};
  }

  static constexpr const char* kObject = "bz_011_trigger";
  static constexpr const char* kCamera = "Camera";

 private:
  eng::Routine Launch();
  eng::Routine Explode();
  void playOwn(const char* clip, double from = 0, float speed = 1);

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> clips_, recoil_;
  eng::Ref<eng::AudioSource> source_;
};
