// A range gun (one on every gun template): moved by the on-screen stick and
// held inside the main camera's view, lowered and raised again for each
// reload with its sounds, and, tagged "Sniper", working its bolt between
// shots. Its settings are the template's.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio.h"
#include "engine/engine.h"

class GunScript : public eng::Component {
  ENG_COMPONENT(GunScript)
 public:
  // ---- settings ----
  int clipSize = 1;
  eng::Ref<eng::Object> gunBarrel;  // the point a shot tests
  eng::Ref<eng::Object> shellEjectPos;
  eng::Ref<eng::Object> gunFlash;
  std::shared_ptr<eng::AudioClip> gunShot, gunReload, noAmmo;
  std::vector<std::shared_ptr<eng::AudioClip>> reloadSounds;  // played in order
  float yHidePos = -3;                                        // the lowered gun's height
  float hideSpeed = 1;
  bool rafal = false;      // rapid fire is there
  bool onlyRafal = false;  // and the only way it fires
  float fireRate = 0.1f;   // seconds between rapid-fire shots
  float recoilMultiplier = 1;
  bool useAim = false;
  float spreadRadius = 0;
  int numberOfProjectiles = 1;

  // ---- state ----
  eng::Ref<eng::Object> aim;
  glm::vec2 defaultPos{0.f};  // the raised place
  bool reloading = false;     // being lowered or raised: the stick is ignored
  bool goDown = false;
  glm::vec2 gunClampPosX{0.f, 1.f}, gunClampPosY{0.f, 1.f};  // viewport ranges
  int rsLength = 0;
  bool startReloadFinished = false;  // the first raise is done
  bool playReloadSound = false;      // false for the first reload
  float tmpypos = 0;

  void ReloadW();
  void WeaponUpSound();
  void PlaySniperReloadSound();
  eng::Routine SniperReload();

  void OnEnable() override;
  void Update() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine OpeningReload();
  eng::Routine Lower();
  eng::Routine ReloadSounds();
  eng::Routine Raise();
  eng::Routine playInOrder(double firstWait);
  eng::AudioSource* reloadSource() const;
};
