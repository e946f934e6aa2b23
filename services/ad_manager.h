// The mini-games' advertising facade: the rewarded video with its own pair
// of flags, the interstitial (through Ads), banners and analytics. Its
// answers go to the object carrying it in each mini-game scene
// (host_object::AdManager); its flags live for the process.
#pragma once

#include <string>

#include "engine/engine.h"

class AdManager : public eng::Component {
  ENG_COMPONENT(AdManager)
 public:
  static inline bool isVideoAvailable = false;        // the host reported a rewarded video
  static inline bool didFinishWatchingVideo = false;  // the last video asked for here was watched

  static void ShowBanner(std::string x);
  static void HideBanner();
  static void CheckIfVideoAvailable();  // asks without touching a flag
  static void ShowRewardVideo();
  static void ShowFirstStartInterstitial();
  static void ShowInterstitial(std::string loc);
  static void FlurrySingle(std::string _event);
  static void FlurryStackedEvent(std::string _eventName, std::string _event);

  // Host answers.
  void IzAS_statusRewardVideo();
  void VideoEndedGood(std::string);
  void IzAS_OdgledaoVideo();

  static eng::OpTable MakeOps();
};
