// The menu's promotion buttons: their click sounds, and hiding the buttons
// of the maker's apps that are already installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"

class ZSound : public eng::Component {
  ENG_COMPONENT(ZSound)
 public:
  std::shared_ptr<eng::AudioClip> Anim_1, Anim_2;
  eng::Ref<eng::AudioSource> _audioSrc;
  float pitch1 = 1, pitch2 = 1;
  std::vector<std::string> AppsByPackages;    // the package id of each promotion button
  std::vector<std::string> Apps;              // the installed packages last reported
  std::vector<eng::Ref<eng::Object>> Promos;  // the promotion buttons, paired with AppsByPackages

  void ZSoundClick1() { click(Anim_1, pitch1); }
  void ZSoundClick2() { click(Anim_2, pitch2); }
  // The host's list of installed packages, joined by "*".
  void InstalledApps(std::string text);

  void OnEnable() override;
  static eng::OpTable MakeOps() {
    return {{"ZSoundClick1", &ZSound::ZSoundClick1},
            {"ZSoundClick2", &ZSound::ZSoundClick2},
            {"InstalledApps", &ZSound::InstalledApps}};
  }

 private:
  void click(const std::shared_ptr<eng::AudioClip>& clip, float pitch);
};
