// One native-advertisement card. It shows the host's native content when the
// host reports a loaded advertisement, else the in-house card set up in the
// scene (a weapon picture, texts and a store link). A card may blink (shown
// `waitTime`, hidden `waitTimeEnabled`, by delayed calls that go on while it
// is hidden) and, after a click on a native advertisement, look for the next
// one every 2 seconds. Everything below is set in the scene.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui_graphics.h"

class NativeADUnit : public eng::Component {
  ENG_COMPONENT(NativeADUnit)
 public:
  bool autoRefresh = false;
  eng::Ref<eng::Image> nativeAdTexture;  // the card's picture
  eng::Ref<eng::Text> headlineContent, bodyContent, callToActionContent;
  eng::Ref<eng::Object> rootObject;  // the panel holding the card
  eng::Ref<eng::Image> installBtn;   // the call-to-action button
  bool autoEnableAndDisable = false;
  float waitTime = 0;                                  // seconds shown while blinking
  float waitTimeEnabled = 0;                           // seconds hidden while blinking
  std::shared_ptr<eng::Sprite> WeaponImage;            // the in-house card's picture
  eng::Ref<eng::Object> dugmeOkvir;                    // the call-to-action button's frame
  eng::Ref<eng::Object> InfoBtn;                       // native content only
  eng::Ref<eng::Object> TitleTxt, KestruneTxt, Stars;  // in-house card only
  std::string headlineContentWeapon, callToActionContentWeapon;
  eng::Color nativeColor{1.f}, blackColor{0.f, 0.f, 0.f, 1.f};  // the background on each kind
  // The layout; tested in this order, the first set wins.
  bool locationDaily = false, locationInterstitial = false, locationWeaponsMenu = false;
  std::string OtvoriLink;  // the store link of the in-house card

  void ShowAd(std::shared_ptr<eng::Sprite> contentImg, const std::string& header, const std::string& body,
              const std::string& callToAction);
  void DeactivateAd();
  void DisableAd();
  void EnableAD();
  void AdOnClick();
  void AdInfo();
  void DoCheckup();

  // Its own operations it schedules, for the blinking and the watch.
  static constexpr std::string_view kDisableAd = "DisableAd", kEnableAd = "EnableAD",
                                    kDoCheckup = "DoCheckup";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() { return {.delayed = {kDisableAd, kEnableAd, kDoCheckup}}; }

 private:
  void layOut(bool native);
};
