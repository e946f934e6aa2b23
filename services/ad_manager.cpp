/*
 * Forwards the mini-games' advertising and analytics calls to the host by method name, and turns
 * the host's answers into two static flags that callers can poll. ShowRewardVideo clears both
 * flags before it sends its request, so a flag found set afterwards comes from an answer that
 * arrived later.
 */
#include "services/ad_manager.h"

#include "services/ads.h"
#include "services/host_names.h"
#include "services/host_road.h"

using services::request;

void AdManager::ShowBanner(std::string x) { request(host_method::ShowBanner, x); }
void AdManager::HideBanner() { request(host_method::HideBanner, ""); }
void AdManager::CheckIfVideoAvailable() { request(host_method::HaveWW, ""); }

void AdManager::ShowRewardVideo() {
  isVideoAvailable = false;
  didFinishWatchingVideo = false;
  request(host_method::ShowVideo, "");
}

void AdManager::ShowFirstStartInterstitial() { request(host_method::ShowStartInterstital); }
void AdManager::ShowInterstitial(std::string loc) { Ads::ShowInterstitial(loc); }
void AdManager::FlurrySingle(std::string _event) { request(host_method::FlurryCall, _event); }

void AdManager::FlurryStackedEvent(std::string _eventName, std::string _event) {
  // The host method gets one string, so the two parts are joined with "***": "Level" and "Won"
  // travel as "Level***Won".
  request(host_method::FlurryCall2, _eventName + "***" + _event);
}

void AdManager::IzAS_statusRewardVideo() { isVideoAvailable = true; }
void AdManager::VideoEndedGood(std::string) { didFinishWatchingVideo = true; }
void AdManager::IzAS_OdgledaoVideo() { didFinishWatchingVideo = true; }

eng::OpTable AdManager::MakeOps() {
  return {
      {host_answer::IzAS_statusRewardVideo, &AdManager::IzAS_statusRewardVideo},
      {host_answer::VideoEndedGood, &AdManager::VideoEndedGood},
      {host_answer::IzAS_OdgledaoVideo, &AdManager::IzAS_OdgledaoVideo},
  };
}
