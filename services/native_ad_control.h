// The bridge between the host's native advertising and the menu's four
// cards: it tells the host where to write the native picture, asks whether
// an advertisement is loaded, takes the content the host sends
// ("headline*body*cta" and the picture file) and shows or hides the cards.
// The content and the cards are process-wide; the host's answers go to the
// object carrying the control (host_object::NativeADControl).
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui_graphics.h"
#include "services/native_ad_unit.h"

class NativeADControl : public eng::Component {
  ENG_COMPONENT(NativeADControl)
 public:
  // The cards, copied at creation from the scene values below.
  static inline eng::Ref<NativeADUnit> weaponsMenuAd, dailyPanelAd, interstPanelAd, exitPanelAd;
  // The current native content, shared by every card.
  static inline std::string headlineContent, bodyContent, callToActionContent;
  static inline std::shared_ptr<eng::Sprite> nativeAdTexture;
  static inline const std::string splitChars = "*";
  static inline bool isInited = false;  // the host was asked once for a refresh
  // The ad network's help site (a secure base address, one of the game's
  // settings); the information button opens a page below it.
  static inline std::string adHelpSite;
  static constexpr char kAdHelpPage[] = "/adsense/troubleshooter/1631343";

  eng::Ref<NativeADUnit> _weaponsMenuAd, _dailyPanelAd, _interstPanelAd, _exitPanelAd;
  std::string nativeAdsPath;  // the folder the host writes the native picture into

  static void RefreshAd();
  static bool IsNativeAdLoaded();  // false in the editor and when the host fails
  static void ClickOnNativeAd();
  static void DeleteNativeAdContentFromMemory();

  // Each shows its card with the current content and returns the card's
  // object (nothing, logged, when the scene has no such card).
  static eng::Object* ShowWeaponMenuNativeAD();
  static eng::Object* ShowDailyPanelNativeAD();
  static void ShowInterstitialNativeAD();
  static void ShowExitPanelNativeAD();
  static void HideWeaponNativeAD();
  static void HideDailyPanelNativeAD();
  static void HideInterstitialNativeAD();
  static void HideExitPanelNativeAD();
  static void PopulateAdOnRequest(eng::Image& img, eng::Text& headline, eng::Text& body, eng::Text& action);
  static void AdInfo();

  // Host answers.
  void SetNativeAdsPath(std::string s);
  void GetNativeAdContent(std::string content);

  void Awake() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine LoadPicture(std::string name);
};
