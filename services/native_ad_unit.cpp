/*
 * Shows one advertisement card, with either the host's native content or the game's own promotion,
 * chosen by asking the host at each show. Named timers drive the rest: DisableAd and EnableAD
 * alternate to blink the card, and DoCheckup polls for a new advertisement after a click.
 * DeactivateAd stops all three timers, so anything that must continue after it has to be scheduled
 * afterwards.
 */
#include "services/native_ad_unit.h"

#include "engine/network.h"
#include "engine/ui_rect.h"
#include "services/ads.h"
#include "services/native_ad_control.h"

namespace {

// Anchored position and size of the picture, then of the install button.
struct CardLayout {
  glm::vec2 picturePos, pictureSize, buttonPos, buttonSize;
};

// [native content?][daily, interstitial, weapons menu]
constexpr CardLayout kLayouts[2][3] = {
    {
        {{0, 65}, {270, 95}, {6.1f, -182.8f}, {192, 56}},
        {{0, 110}, {310, 275}, {6.1f, -198}, {300, 150}},
        {{0, 65}, {270, 95}, {0, -94.6f}, {350, 38}},
    },
    {
        {{0, 45.7f}, {337.6f, 166.55f}, {6.1f, -182.8f}, {192, 56}},
        {{0, 52}, {550, 332.4f}, {0, -150}, {550, 150}},
        {{0, 14.8f}, {337.6f, 166.55f}, {0, -102.3f}, {220, 30}},
    },
};

// The position is relative to the control's anchors, so the values in kLayouts depend on how the
// scene anchors these controls.
void place(eng::Component& c, glm::vec2 pos, glm::vec2 size) {
  auto& rt = c.gameObject().RequireComponent<eng::RectTransform>();
  rt.setAnchoredPosition(pos);
  rt.setSizeDelta(size);
}

void setShown(const eng::Ref<eng::Object>& o, bool on) { o->SetActive(on); }

}  // namespace

void NativeADUnit::layOut(bool native) {
  // The flags are tested in this order and the first one set wins; the result is the column in
  // kLayouts. A native interstitial card reads kLayouts[1][1], so its picture becomes 550 by
  // 332.4.
  int location = locationDaily ? 0 : locationInterstitial ? 1 : locationWeaponsMenu ? 2 : -1;
  if (location < 0) {
    // No layout of its own: the card keeps its places, with the button frame.
    if (native) setShown(dugmeOkvir, true);
    return;
  }
  const CardLayout& l = kLayouts[native ? 1 : 0][location];
  place(*nativeAdTexture, l.picturePos, l.pictureSize);
  place(*installBtn, l.buttonPos, l.buttonSize);
}

void NativeADUnit::ShowAd(std::shared_ptr<eng::Sprite> contentImg, const std::string& header,
                          const std::string& body, const std::string& callToAction) {
  bool native = NativeADControl::IsNativeAdLoaded();
  auto* background = gameObject().GetComponent<eng::Graphic>();
  if (native) {
    if (background) background->color = nativeColor;
    nativeAdTexture->sprite = std::move(contentImg);
    nativeAdTexture->preserveAspect = true;
    // The frame must be hidden before layOut, which switches it on again for a native card without
    // a layout of its own.
    setShown(dugmeOkvir, false);
    headlineContent->text = header;
    callToActionContent->text = callToAction;
    bodyContent->text = body;
    layOut(true);
    for (auto* o : {&TitleTxt, &KestruneTxt, &Stars}) setShown(*o, false);
    setShown(InfoBtn, true);
    gameObject().SetActive(true);
    eng::Log::info("Prolazi li gore");
  } else {
    // Each branch sets everything the other one changes, because the same card may switch between
    // native and own content from one show to the next.
    if (background) background->color = blackColor;
    nativeAdTexture->sprite = WeaponImage;
    nativeAdTexture->preserveAspect = true;
    headlineContent->text = headlineContentWeapon;
    bodyContent->text = "";
    callToActionContent->text = callToActionContentWeapon;
    layOut(false);
    setShown(InfoBtn, false);
    for (auto* o : {&TitleTxt, &KestruneTxt, &Stars, &dugmeOkvir}) setShown(*o, true);
    gameObject().SetActive(true);
  }
  if (autoEnableAndDisable) {
    // Cancelling first restarts the countdown, so showing a visible card again gives it a full
    // waitTime.
    CancelInvoke(kDisableAd);
    Invoke(kDisableAd, waitTime);
  }
}

// A pending EnableAD or DoCheckup could switch the card on again after it was closed, so their
// timers go too.
void NativeADUnit::DeactivateAd() {
  gameObject().SetActive(false);
  CancelInvoke(kDoCheckup);
  CancelInvoke(kDisableAd);
  CancelInvoke(kEnableAd);
}

// One half of the blinking: the card stays hidden for waitTimeEnabled, then EnableAD shows it for
// waitTime and schedules this method again.
void NativeADUnit::DisableAd() {
  gameObject().SetActive(false);
  CancelInvoke(kEnableAd);
  Invoke(kEnableAd, waitTimeEnabled);
}

// Shows the card again only while its panel is open; otherwise the blinking ends.
void NativeADUnit::EnableAD() {
  eng::Object* root = rootObject.get();
  // Returning without a new timer is what ends the cycle; a missing root counts as a closed panel.
  if (!root || !root->activeInHierarchy()) return;
  eng::Log::info("OvdeProsloooNative");
  gameObject().SetActive(true);
  CancelInvoke(kDisableAd);
  Invoke(kDisableAd, waitTime);
}

void NativeADUnit::AdOnClick() {
  if (NativeADControl::IsNativeAdLoaded()) {
    NativeADControl::ClickOnNativeAd();
    DeactivateAd();
    // Scheduled after DeactivateAd, which would otherwise cancel this check.
    if (autoRefresh) Invoke(kDoCheckup, 2);
    return;
  }
  // Without a native advertisement the click belongs to the game's own promotion: its link is
  // opened and the event is recorded.
  eng::E().need<eng::Network>().openUrl(OtvoriLink);
  Ads::FlurryStackedEvent("CrossPromoOnButtons : ", OtvoriLink);
}

void NativeADUnit::AdInfo() { NativeADControl::AdInfo(); }

// Watches for the next native advertisement while the card's panel is open.
void NativeADUnit::DoCheckup() {
  if (NativeADControl::IsNativeAdLoaded()) {
    // Refills the controls and shows the card without calling ShowAd, so the layout from the last
    // show stays. Polling stops here until another click starts it.
    NativeADControl::PopulateAdOnRequest(*nativeAdTexture, *headlineContent, *bodyContent,
                                         *callToActionContent);
    gameObject().SetActive(true);
    return;
  }
  eng::Object* root = rootObject.get();
  if (root && root->activeSelf()) Invoke(kDoCheckup, 2);
}

// The timer rows use the same constants as Invoke and CancelInvoke, which keeps timers and methods
// matched by name.
eng::OpTable NativeADUnit::MakeOps() {
  return {
      {"DeactivateAd", &NativeADUnit::DeactivateAd},
      {kDisableAd, &NativeADUnit::DisableAd},
      {kEnableAd, &NativeADUnit::EnableAD},
      {"AdOnClick", &NativeADUnit::AdOnClick},
      {"AdInfo", &NativeADUnit::AdInfo},
      {kDoCheckup, &NativeADUnit::DoCheckup},
  };
}
