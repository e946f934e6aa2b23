/*
 * Holds the current native advertisement and passes it to the menu's cards. Creation publishes the
 * scene's cards, prepares the picture folder, tells the host its path and asks once for a refresh.
 * The host then sends the texts, which are stored at once, while the picture is loaded from the
 * folder by a routine. Cards copy this shared content when they are shown or refilled, so a later
 * change does not reach a card by itself.
 */
#include "services/native_ad_control.h"

#include "engine/files.h"
#include "engine/network.h"
#include "engine/png_codec.h"
#include "engine/web.h"
#include "services/host_names.h"
#include "services/host_road.h"
#include "services/safe_paths.h"

namespace {

constexpr char kPictureFolder[] = "NativeAds";
// The name is fixed, so each new picture is expected as mainImageNativeAd.png in the current
// folder.
constexpr char kPictureName[] = "mainImageNativeAd";

eng::Object* show(const eng::Ref<NativeADUnit>& card, const char* which) {
  NativeADUnit* unit = card.get();
  if (!unit) {
    eng::Log::warning(std::string("No native advertisement card for the ") + which);
    return nullptr;
  }
  unit->ShowAd(NativeADControl::nativeAdTexture, NativeADControl::headlineContent,
               NativeADControl::bodyContent, NativeADControl::callToActionContent);
  // The object is returned whether the card chose native or its own content, so a result does not
  // prove that a native advertisement is on show.
  return &unit->gameObject();
}

void hide(const eng::Ref<NativeADUnit>& card) {
  if (NativeADUnit* unit = card.get()) unit->DeactivateAd();
}

}  // namespace

void NativeADControl::RefreshAd() { services::request(host_method::refresh_Native_AdMob); }
bool NativeADControl::IsNativeAdLoaded() { return services::ask(host_method::IsNativeAdLoaded); }

// The card that was clicked also deactivates itself, in NativeADUnit::AdOnClick.
void NativeADControl::ClickOnNativeAd() {
  services::request(host_method::prikaziNativeP);
  hide(weaponsMenuAd);
  hide(dailyPanelAd);
  hide(interstPanelAd);
}

void NativeADControl::DeleteNativeAdContentFromMemory() {
  services::request(host_method::DeleteNativeAdsContent);
}

eng::Object* NativeADControl::ShowWeaponMenuNativeAD() { return show(weaponsMenuAd, "weapon menu"); }
eng::Object* NativeADControl::ShowDailyPanelNativeAD() { return show(dailyPanelAd, "daily panel"); }
void NativeADControl::ShowInterstitialNativeAD() { show(interstPanelAd, "interstitial panel"); }
void NativeADControl::ShowExitPanelNativeAD() { show(exitPanelAd, "exit panel"); }
void NativeADControl::HideWeaponNativeAD() { hide(weaponsMenuAd); }
void NativeADControl::HideDailyPanelNativeAD() { hide(dailyPanelAd); }
void NativeADControl::HideInterstitialNativeAD() { hide(interstPanelAd); }
void NativeADControl::HideExitPanelNativeAD() { hide(exitPanelAd); }

// Fills the controls without asking whether an advertisement is loaded; NativeADUnit::DoCheckup
// asks first.
void NativeADControl::PopulateAdOnRequest(eng::Image& img, eng::Text& headline, eng::Text& body,
                                          eng::Text& action) {
  img.sprite = nativeAdTexture;
  headline.text = headlineContent;
  body.text = bodyContent;
  action.text = callToActionContent;
}

void NativeADControl::AdInfo() {
  // The search is limited to position 0, so the address must begin with the secure scheme; an
  // empty setting is refused too.
  if (adHelpSite.rfind("https://", 0) != 0) {
    eng::Log::warning("AdInfo: no secure help site is set");
    return;
  }
  eng::E().need<eng::Network>().openUrl(adHelpSite + kAdHelpPage);
}

// The host may move the picture folder, but only within the data folder.
void NativeADControl::SetNativeAdsPath(std::string s) {
  // A refused folder leaves the previous one in use for later pictures.
  if (!services::isFolderInside(s, eng::E().dataDir())) {
    eng::Log::warning("SetNativeAdsPath: refused the folder \"" + s + "\"");
    return;
  }
  nativeAdsPath = s;
}

// Position i of the content is field i: an empty field stays empty and a
// missing one becomes empty, so one advertiser's texts never mix with the
// last one's.
void NativeADControl::GetNativeAdContent(std::string content) {
  // The order of these pointers is the order of the fields in the host's text.
  std::string* fields[] = {&headlineContent, &bodyContent, &callToActionContent};
  size_t start = 0;
  for (std::string* field : fields) {
    // With "A*B" the second field ends at 3, the text's size, and start becomes 4, so the third
    // field is cleared here; substr would throw for that start. In "A**C" start is 2 and the next
    // separator is also at 2, giving an empty body and then "C". Text after a third separator is
    // ignored.
    if (start > content.size()) {
      field->clear();
      continue;
    }
    size_t end = content.find_first_of(splitChars, start);
    if (end == std::string::npos) end = content.size();
    *field = content.substr(start, end - start);
    start = end + 1;
  }
  // The new texts are in place before the picture arrives, so a card shown in between still gets
  // the previous picture.
  StartRoutine(LoadPicture(kPictureName));
}

// A picture that is missing or does not decode (within the engine's PNG
// limits) leaves the current one.
eng::Routine NativeADControl::LoadPicture(std::string name) {
  auto download = eng::E().need<eng::Web>().getPicture("file:///" + nativeAdsPath + "/" + name + ".png");
  co_await download;
  if (download->ok()) {
    download->picture()->name = name;
    nativeAdTexture = eng::makePictureSprite(download->picture());
  }
}

// The cards are shared statics, so each newly created control replaces the references left by the
// one before.
void NativeADControl::Awake() {
  weaponsMenuAd = _weaponsMenuAd;
  dailyPanelAd = _dailyPanelAd;
  interstPanelAd = _interstPanelAd;
  exitPanelAd = _exitPanelAd;
  nativeAdsPath = eng::E().dataDir() + "/" + kPictureFolder;
  if (!eng::Files::exists(kPictureFolder)) {
    eng::Log::info("folderNotFound");
    eng::Files::makeFolder(kPictureFolder);
  }
  // Sent once the folder exists and nativeAdsPath is set, because the host's picture is later read
  // from that same path.
  services::request(host_method::SetNativeAdsPath, nativeAdsPath);
  // The flag is shared by all instances, so loading the menu again does not ask for another
  // refresh here.
  if (!isInited) {
    isInited = true;
    RefreshAd();
  }
}

eng::OpTable NativeADControl::MakeOps() {
  return {
      {host_answer::SetNativeAdsPath, &NativeADControl::SetNativeAdsPath},
      {host_answer::GetNativeAdContent, &NativeADControl::GetNativeAdContent},
  };
}
