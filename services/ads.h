// The advertising facade over the host activity: banners, interstitials,
// rewarded videos, the exit dialog, rating, sharing, store pages and
// analytics. Requests are process-wide and may be called from anywhere;
// the host's answers arrive as messages to the object carrying Ads
// (host_object::Ads). One instance lives for the whole process: it survives
// scene loads, a later copy removes itself, and the survivor asks the host
// for a ready rewarded video every 10 seconds of real time.
#pragma once

#include <string>

#include "engine/engine.h"

class Ads : public eng::Component {
  ENG_COMPONENT(Ads)
 public:
  static inline eng::Ref<Ads> instance;  // the surviving instance
  // A rewarded video is ready: true only after the host's SetVideoTrue, and
  // cleared by each question, each video shown and each video watched.
  static inline bool IHaveWW = false;
  // The last video asked for was watched to its end.
  static inline bool VideoEnded = false;

  static void ShowBanner(std::string x);  // every caller passes "UP"
  static void HideBanner();
  static void ShowInterstitial(std::string location);
  static void ShowStartInterstital(std::string location);  // the menu-return interstitial
  static void ShowInterstitial_NoAdmob();                  // the weapon-use interstitial
  static void HaveWW();
  static void ShowVideo(std::string Video);
  static void ShowExitPanel();
  static void FlurryCall(std::string what);
  static void FlurrySingle(std::string _event);
  static void FlurryStackedEvent(std::string _eventName, std::string _event);
  static void Share();
  static void MoreGames();
  static void Rate();
  static void RateOnBack();
  static void showPrivacyPolicy();
  static void ShowCustomerService();

  // Host answers.
  void SetVideoTrue(std::string);
  void VideoEndedGood(std::string Video);
  void NoExitPanelAd(std::string);
  void SetLanguage(std::string lang);

  void Awake() override;
  void Start() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine CheckVideo();
};
