/*
 * Plays the menu's click sounds and hides promotions of installed apps. OnEnable asks the host to
 * check the apps; InstalledApps takes the list and deactivates the matching buttons.
 */
#include "shell/zsound.h"

#include <algorithm>

#include "services/host_names.h"

void ZSound::OnEnable() {
  if (eng::IsEditor()) return;
  eng::HostBridge::call(host_method::checkInstApps);
  eng::Log::info("checkInstalledApps");
}

void ZSound::click(const std::shared_ptr<eng::AudioClip>& clip, float pitch) {
  eng::AudioSource& source = _audioSrc.require("ZSound's audio source");
  source.setClip(clip);
  source.setVolume(0.7f);
  source.setPitch(pitch);
  source.play();
}

void ZSound::InstalledApps(std::string text) {
  Apps.clear();
  size_t start = 0;
  while (true) {
    // Empty pieces are kept: "a*" gives "a" and "", and an empty text gives one empty entry, which
    // the logged count includes.
    size_t end = text.find('*', start);
    Apps.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int hidden = 0;
  // The lists are paired by index, so the shorter one sets the limit.
  size_t n = std::min(AppsByPackages.size(), Promos.size());
  for (size_t i = 0; i < n; ++i) {
    if (std::find(Apps.begin(), Apps.end(), AppsByPackages[i]) == Apps.end()) continue;
    if (eng::Object* promo = Promos[i].get()) promo->SetActive(false);
    ++hidden;
  }
  // The list itself is the player's business: only how many.
  eng::Log::info("allapps : " + std::to_string(Apps.size()) + " packages, " + std::to_string(hidden) +
                 " promotions hidden");
}
