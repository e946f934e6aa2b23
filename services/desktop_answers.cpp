#include "services/desktop_answers.h"

#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/host_names.h"

namespace services {

namespace {

using Replies = std::vector<eng::DesktopHost::Reply>;

// A phone answers whoever asked: the mini-games' facade while a mini-game
// is loaded, the game-mode state where it lives.
bool loaded(const char* object) { return eng::Engine::exists() && eng::Find(object) != nullptr; }

// Ads is answered every time, while the other two receivers are added when they are loaded. With
// both loaded, one question therefore produces three replies, all with the same delay.
Replies videoReady() {
  Replies r{{kDesktopAnswerDelay, {host_object::Ads, host_answer::SetVideoTrue, ""}}};
  if (loaded(host_object::GameModeSelection))
    r.push_back(
        {kDesktopAnswerDelay, {host_object::GameModeSelection, host_answer::IzAS_statusRewardVideo, "ima"}});
  if (loaded(host_object::AdManager))
    r.push_back({kDesktopAnswerDelay, {host_object::AdManager, host_answer::IzAS_statusRewardVideo, ""}});
  return r;
}

// The label comes back unchanged as the text of VideoEndedGood, so the receiver can tell which
// video ended. A loaded AdManager gets the reply instead of Ads, not besides it, so one video is
// reported once.
Replies videoWatched(const std::string& label) {
  if (loaded(host_object::AdManager))
    return {{kDesktopMiniGameVideoLength, {host_object::AdManager, host_answer::VideoEndedGood, label}}};
  return {{kDesktopVideoLength, {host_object::Ads, host_answer::VideoEndedGood, label}}};
}

Replies cameraGranted() {
  return {{kDesktopAnswerDelay, {host_object::start_init, host_answer::GivePremissionToCameraFromAS, "true"}},
          {kDesktopAnswerDelay,
           {host_object::_initScript_globalVar, host_answer::GivePremissionToCameraFromAS, "true"}}};
}

}  // namespace

void addDesktopAnswers(eng::DesktopHost& host) {
  using Arg = const std::optional<std::string>&;
  host.onCall(host_method::HaveWW, [](Arg) { return videoReady(); });
  // A call made without a text is treated as having an empty label.
  host.onCall(host_method::ShowVideo, [](Arg label) { return videoWatched(label.value_or("")); });
  host.onCall(host_method::ShowRewardVide0, [](Arg) {
    return Replies{
        {kDesktopVideoLength, {host_object::GameModeSelection, host_answer::IzAS_OdgledaoVideo, ""}}};
  });
  host.onCall(host_method::ShowExitPanel, [](Arg) {
    return Replies{{kDesktopAnswerDelay, {host_object::Ads, host_answer::NoExitPanelAd, ""}}};
  });
  host.onCall(host_method::RequestCameraPremission, [](Arg) { return cameraGranted(); });
  host.onCall(host_method::LogIn, [](Arg) {
    return Replies{
        {kDesktopAnswerDelay, {host_object::LeaderBoard, host_answer::IsLogIn, kDesktopPlayerName}}};
  });
  host.onCall(host_method::LogOut, [](Arg) {
    return Replies{
        {kDesktopAnswerDelay, {host_object::LeaderBoard, host_answer::LogOut, kDesktopPlayerName}}};
  });
  // With no native advertisement, NativeADUnit::ShowAd fills its cards with the game's own
  // content.
  host.setBool(host_method::IsNativeAdLoaded, false);
  host.setBool(host_method::HasCameraaPremission, true);
  // A landscape monitor: natural orientation landscape, not turned.
  host.setInt(host_query::DisplayRotation, 0);
  host.setInt(host_query::ConfigurationOrientation, 2);
}

}  // namespace services
