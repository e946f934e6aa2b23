#include "services/ads.h"

#include "services/game_hooks.h"
#include "services/host_names.h"
#include "services/host_road.h"

using services::request;

namespace {

// The weapon carousel belongs to the menu: it is found by its class name
// among the active objects and sent "Unlock" by name. Content names its
// object "PanelMenu2".
constexpr std::string_view kCarouselUnlock = "Unlock";

void unlockCarouselWeapon() {
  eng::Object* carousel = nullptr;
  eng::E().forEachActive([&](eng::Object& o) {
    for (size_t i = 0; !carousel && i < o.componentCount(); ++i)
      if (std::string_view(o.componentAt(i)->typeName()) == "Panel_Main_Menu2") carousel = &o;
  });
  if (!carousel) {
    eng::Log::warning("VideoEndedGood: no weapon carousel is loaded to unlock a weapon");
    return;
  }
  eng::SendMessage(carousel, kCarouselUnlock);
}

void showRangeRewardPanel() {
  if (!services::hooks::showRangeRewardPanel || !services::hooks::showRangeRewardPanel())
    eng::Log::warning("VideoEndedGood: no shooting range is loaded to show its reward panel");
}

}  // namespace

void Ads::ShowBanner(std::string x) { request(host_method::ShowBanner, x); }
void Ads::HideBanner() { request(host_method::HideBanner, ""); }

void Ads::ShowInterstitial(std::string location) {
  eng::Log::info("ShowInterstitial " + location);
  request(host_method::ShowInterstitial, location);
}

void Ads::ShowStartInterstital(std::string location) { request(host_method::ShowStartInterstital, location); }
void Ads::ShowInterstitial_NoAdmob() { request(host_method::ShowInterstitial_NoAdmob); }

void Ads::HaveWW() {
  IHaveWW = false;
  request(host_method::HaveWW, "");
}

void Ads::ShowVideo(std::string Video) {
  IHaveWW = false;
  VideoEnded = false;
  request(host_method::ShowVideo, Video);
}

void Ads::ShowExitPanel() { request(host_method::ShowExitPanel); }
void Ads::FlurryCall(std::string what) { request(host_method::FlurryCall, what); }
void Ads::FlurrySingle(std::string _event) { request(host_method::FlurryCall, _event); }

void Ads::FlurryStackedEvent(std::string _eventName, std::string _event) {
  request(host_method::FlurryCall2, _eventName + "***" + _event);
}

void Ads::Share() { request(host_method::Share); }
void Ads::MoreGames() { request(host_method::MoreGames); }
void Ads::Rate() { request(host_method::Rate); }
void Ads::RateOnBack() { request(host_method::RateOnBack); }
void Ads::showPrivacyPolicy() { request(host_method::showPrivacyPolicy); }
void Ads::ShowCustomerService() { request(host_method::showCS); }

void Ads::SetVideoTrue(std::string) { IHaveWW = true; }

// The reward goes to the carousel's unlock when the carousel asked for the
// video, else to the range's bonus panel. A missing receiver is logged; the
// unlock request is cleared and the analytics event sent in every case, so a
// stale request never takes the next video's reward.
void Ads::VideoEndedGood(std::string Video) {
  IHaveWW = false;
  VideoEnded = true;
  eng::Log::info("gore afterRewardVideo  je  :  " + Video);
  bool& unlockWeapon = services::unlockWeaponRequested;
  eng::Log::info(std::string("unlockWeapon  je  :  ") + (unlockWeapon ? "True" : "False"));
  if (unlockWeapon)
    unlockCarouselWeapon();
  else
    showRangeRewardPanel();
  unlockWeapon = false;
  FlurryCall("Video: " + Video);
}

void Ads::NoExitPanelAd(std::string) {
  if (!services::hooks::openMenuExitPanel || !services::hooks::openMenuExitPanel())
    eng::Log::warning("NoExitPanelAd: the menu's exit panel is not loaded");
}

void Ads::SetLanguage(std::string lang) {
  auto& prefs = eng::Prefs();
  if (prefs.getInt("IsSelectLang", 0) != 0) return;
  prefs.setString("Language", lang);
  prefs.save();
}

void Ads::Awake() {
  if (instance && instance.get() != this) {
    // Switched off at once, so that answers addressed to the object reach
    // the survivor until the copy is gone.
    gameObject().SetActive(false);
    eng::Destroy(&gameObject());
    return;
  }
  instance = this;
  eng::DontDestroyOnLoad(&gameObject());
}

void Ads::Start() { StartRoutine("CheckVideo", CheckVideo()); }

eng::Routine Ads::CheckVideo() {
  for (;;) {
    HaveWW();
    co_await eng::RealSeconds(10);
  }
}

eng::OpUses Ads::MakeUses() { return {.messages = {{"PanelMenu2", kCarouselUnlock}}}; }

eng::OpTable Ads::MakeOps() {
  return {
      {host_answer::SetVideoTrue, &Ads::SetVideoTrue},
      {host_answer::VideoEndedGood, &Ads::VideoEndedGood},
      {host_answer::NoExitPanelAd, &Ads::NoExitPanelAd},
      {host_answer::SetLanguage, &Ads::SetLanguage},
  };
}
