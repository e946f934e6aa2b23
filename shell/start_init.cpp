/*
 * Runs the main menu, from start-up and the intro video to the back key and the buttons. Awake,
 * OnEnable and Start do what is needed at once and put the rest on timers, either as routines or
 * as an Invoke of a name listed in MakeOps. The flags and the camera light setting live in the
 * store; the settings panel writes them there and then sends a message that makes the menu read
 * the music flag again. Code elsewhere reaches the menu through the static Instance or by message.
 */
#include "shell/start_init.h"
#include "shell/object_switch.h"

#include <algorithm>
#include <cctype>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/renderer.h"
#include "engine/video.h"
#include "services/ads.h"
#include "services/game_hooks.h"
#include "services/host_names.h"
#include "services/leader_board.h"
#include "services/native_ad_control.h"
#include "shell/game_mode_selection.h"
#include "shell/init_script_global_var.h"
#include "shell/main_init.h"
#include "shell/minigame_scene_script.h"
#include "shell/mirror.h"
#include "shell/panel_main_menu2.h"
#include "shell/save_load_global_settings.h"
#include "shell/scroll_snap_rect.h"
#include "shell/stored_arrays.h"
#include "shell/text_manager.h"

namespace {

// The advertising facade opens the menu's own exit panel when the host has
// no exit advertisement.
[[maybe_unused]] const bool kExitPanelHooked = [] {
  services::hooks::openMenuExitPanel = [] {
    // Looked up at the time of the call, because the hook is installed during static
    // initialisation, before a menu has set Instance.
    start_init* menu = start_init::Instance.get();
    return services::hooks::showPanel(menu ? menu->PanelEXIT.get() : nullptr);
  };
  return true;
}();

// A missing key counts as a first run. cold_Init writes "no", so whoever needs the answer has to
// ask before that.
bool firstRun() { return eng::Prefs().getString("PrviPut", "yes") == "yes"; }

}  // namespace

eng::OpTable start_init::MakeOps() {
  // Messages and Invoke find a method by the string here, so renaming one cuts off its senders.
  // Each name under `delayed` in MakeUses has its entry in this table.
  return {{kInitAfterSettings, &start_init::init_obj_after_settings},
          {kDestroyIkon, &start_init::destroyIkon},
          {"GivePremissionToCameraFromAS", &start_init::GivePremissionToCameraFromAS},
          {kFlashChecks, &start_init::provereZaFlash},
          {"AskForCameraPremission", &start_init::AskForCameraPremission},
          {kInitGPGames, &start_init::InitGPGames},
          {kPlayVideo, &start_init::playVideo},
          {kTurnOffVideo, &start_init::TurnOffVideoPlayback},
          {"pustiVideoBACK", &start_init::pustiVideoBACK},
          {"Otvori_URL", &start_init::Otvori_URL},
          {"OpenURL", &start_init::OpenURL},
          {"ClickZombiFun1", &start_init::ClickZombiFun1},
          {"ClickZombiFun2", &start_init::ClickZombiFun2},
          {"InterstitialZombiFun1", &start_init::InterstitialZombiFun1},
          {"InterstitialZombiFun2", &start_init::InterstitialZombiFun2},
          {"InterstitialZombiFun3", &start_init::InterstitialZombiFun3},
          {"InterstitialZombiFun4", &start_init::InterstitialZombiFun4},
          {"InterstitialZombiFun5", &start_init::InterstitialZombiFun5},
          {"HideIntersNative", &start_init::HideIntersNative},
          {"CheckNativeWeaponMenu", &start_init::CheckNativeWeaponMenu},
          {"LoadMiniGames", &start_init::LoadMiniGames},
          {"MGButtonToWhite", &start_init::MGButtonToWhite},
          {"ShowBanner", &start_init::ShowBanner},
          {"exitApp", &start_init::exitApp},
          {"MoreGames", &start_init::MoreGames},
          {"rate_Adroid", &start_init::rate_Adroid},
          {"share_Adroid", &start_init::share_Adroid},
          {"showPrivacyPolicy", &start_init::showPrivacyPolicy},
          {"ShowCustomerService", &start_init::ShowCustomerService},
          {"playShort", &start_init::playShort},
          {"playLong", &start_init::playLong},
          {kDayCheck, &start_init::dayCheck},
          {kExplosion, &start_init::explosion},
          {"checkPosOpen", &start_init::checkPosOpen},
          {"checkPosition", &start_init::checkPosition},
          {kClaim, &start_init::claimFunction},
          {"OpenLockedWeaponsPanel", &start_init::OpenLockedWeaponsPanel},
          {"checkPositionLocked", &start_init::checkPositionLocked},
          {kClaimLocked, &start_init::claimFunctionLocked},
          {"HideDailyNativeAd", &start_init::HideDailyNativeAd},
          {"CloseDailyPanel", &start_init::CloseDailyPanel}};
}

eng::OpUses start_init::MakeUses() {
  return {.messages = {{"PanelMenu2", Panel_Main_Menu2::kHide},
                       {"PanelMenu2", Panel_Main_Menu2::kShowFirstMenu},
                       {"Scroll snap", ScrollSnapRect::kHousePage1},
                       {"Scroll snap", ScrollSnapRect::kHousePage2}},
          .delayed = {kFlashChecks, kInitGPGames, kPlayVideo, kTurnOffVideo, kDayCheck, kExplosion, kClaim,
                      kClaimLocked}};
}

// ---- start-up ----

void start_init::Awake() {
  if (!eng::IsEditor()) eng::requestOrientation(eng::Orientation::LandscapeLeft);
  Instance = this;
  // Has to be asked here: Start runs cold_Init, after which firstRun is false.
  if (firstRun()) {
    // A fresh install starts with the menu music on and every other flag off.
    SettingsFlags flags = SettingsFlags::load();
    flags.set(Flag::kMenuMusic, true);
    flags.store();
    save_load_GlobalSettings::checkKontrole_b = flags;
  }
  Invoke(kFlashChecks, 1);
  setActive(CS_button, GameModeSelection::CSbuttonOn);
}

void start_init::OnEnable() {
  auto& prefs = eng::Prefs();
  Invoke(kInitGPGames, 1);
  // Clears the picture on the main camera's first child; a missing camera, child or sprite
  // renderer is passed over.
  if (eng::Camera* cam = eng::Camera::main())
    if (eng::Object* backdrop = cam->gameObject().child(0))
      if (auto* sprite = backdrop->GetComponent<eng::SpriteRenderer>()) sprite->setSprite(nullptr);
  setActive(raysPart, false);
  main_init::ShowTipsOnStart = false;

  if (prefs.getInt("FirstStartEver", 0) != 0) {
    MGButtonToWhite();
  } else {
    // Saved at once, so the button animation belongs to the first opening only, even if the game
    // is closed during it.
    prefs.setInt("FirstStartEver", 1);
    prefs.save();
    if (eng::Object* b = miniGamesButton.get()) {
      if (auto* anim = b->GetComponent<eng::Animator>()) {
        anim->setEnabled(true);
        anim->play("MiniGamesButtonAnim", 0);
      }
      StartRoutine(MiniGamesButtonWhiteLater());
    }
  }
  StartRoutine(MenuMusic());

  // Counting from 0, the fifth opening brings P to 5, which is when the interstitial is due. P
  // starts again at 0 even when advOnStart is off and nothing was shown.
  if (Panel_Main_Menu2::pozicija <= 27) ++P;
  if (P > 4) {
    if (GameModeSelection::advOnStart) {
      Ads::ShowStartInterstital("ShowInterstitial_5_back");
      Ads::FlurrySingle("ShowInterstitial_5_back");
    }
    P = 0;
  }
  StartRoutine(BannerLater());
  StartRoutine(MirrorReset());
  // The total has to be loaded before it is sent as the score.
  _initScript_globalVar::loadTotal();
  if (!eng::IsEditor() && LeaderBoard::Login)
    LeaderBoard::AddScore(std::to_string(_initScript_globalVar::ukupno_metaka), 0);
  _initScript_globalVar::storeTotal();
}

void start_init::OnDisable() {
  // A claim still on its way belongs to the menu; leaving the menu drops it
  // (a day's grant is stored already; a picked locked weapon stays locked).
  CancelInvoke("claimFunction");
  CancelInvoke("claimFunctionLocked");
}

void start_init::Start() {
  main_init::ShowTipsOnStart = false;
  // The time scale belongs to the whole engine, so the menu sets normal speed itself instead of
  // relying on what ran before it.
  eng::Time::setTimeScale(1);
  save_load_GlobalSettings::cold_Init();
  setActive(DailyBtn, true);
  int claimed = eng::Prefs().getInt("redniDan", 0);
  int64_t days = wholeDaysSinceLastGrant();
  // Three cases. With 7 days claimed the calendar is finished and the video follows. With 3
  // claimed and days 0, today's grant was already made, so again the video. With 3 claimed and
  // days 2 or -1, the first menu is hidden and dayCheck runs.
  if (claimed >= 7) {
    Invoke(kPlayVideo, 1.3);
    StartRoutine(BannerLater());
  } else if (days == 0) {
    Invoke(kPlayVideo, 1.3);
  } else {
    // A new day, also when the clock went back: the calendar, then the video.
    setActive(Panel_main_menu1, false);
    Invoke(kDayCheck, 1.4);
  }
  StartRoutine(MenuMusic());
}

void start_init::Update() {
  if (eng::Input::keyDown(eng::Key::Back)) BackKey();
}

eng::Routine start_init::MenuMusic() {
  // The flags are copied before the wait, so a change made during the 1.2 s takes effect only when
  // the routine is started again.
  SettingsFlags flags = SettingsFlags::load();
  auto* music = gameObject().GetComponent<eng::AudioSource>();
  if (!flags[Flag::kMenuMusic] && music) music->stop();
  co_await eng::Seconds(1.2);
  if (!music) co_return;
  // While the first-run mark is still "yes" the music plays even with its flag off. OnEnable and
  // Start both start this routine; the isPlaying test keeps the later run from restarting the
  // track.
  if (!flags[Flag::kMenuMusic] && !firstRun())
    music->stop();
  else if (!music->isPlaying())
    music->play();
}

eng::Routine start_init::BannerLater() {
  co_await eng::Seconds(0.1);
  Ads::ShowBanner("UP");
}

// The menu always shows the view unmirrored.
eng::Routine start_init::MirrorReset() {
  // The values are set now, again after 0.3 s (0.4 s with advOnStart), and mirorBool once more 1.3
  // s later. Anything that turns the mirror on in between is overridden.
  mirror::mir = 1;
  mirror::mirorBool = false;
  co_await eng::Seconds(0.3);
  if (GameModeSelection::advOnStart) co_await eng::Seconds(0.1);
  mirror::mir = 1;
  mirror::mirorBool = false;
  co_await eng::Seconds(1.3);
  mirror::mirorBool = false;
}

eng::Routine start_init::MiniGamesButtonWhiteLater() {
  co_await eng::Seconds(5);
  if (eng::Object* b = miniGamesButton.get())
    if (auto* anim = b->GetComponent<eng::Animator>()) anim->setEnabled(false);
  MGButtonToWhite();
}

// Sent by the settings panel as it closes, after it has stored the flags, so MenuMusic reads the
// new choice.
void start_init::init_obj_after_settings() { StartRoutine(MenuMusic()); }

void start_init::InitGPGames() {
  if (auto* board = eng::FindObjectOfType<LeaderBoard>()) board->SendImagePath("");
  _initScript_globalVar* globals = _initScript_globalVar::instance.get();
  if (!globals) return;
  // The leader board and the globals object may be absent, but once the globals exist their name
  // label is required.
  eng::Text& name = globals->PlayerName.require("the player's name");
  auto& prefs = eng::Prefs();
  // Whether the key exists decides, not its value; without it the label shows the translated "SIGN
  // IN".
  name.text = prefs.hasKey("PlayerName") ? prefs.getString("PlayerName") : TextManager::GetText("SIGN IN");
}

void start_init::destroyIkon() {
  // Nothing is destroyed in spite of the name: the objects are only made inactive and can be shown
  // again.
  for (auto* o : {&raysPart, &efekti, &efekti2})
    if (isActive(*o)) (*o)->SetActive(false);
  setActive(zombiIkona, false);
  setActive(zombiIkona2, false);
}

// ---- camera light ----

void start_init::showFlashMarks(bool on) {
  for (auto* mark : {check1.get(), check2.get()})
    if (mark) mark->SetActive(on);
}

void start_init::provereZaFlash() {
  auto& prefs = eng::Prefs();
  FlashTurnedOn = prefs.getInt("FlashUkljucen", 0);
  // The editor has no host to ask, so there the permission keeps the value it had.
  if (!eng::IsEditor()) hasCameraPremission = eng::HostBridge::callBool(host_method::HasCameraaPremission);
  if (hasCameraPremission) {
    // A stored value other than 0 or 1 leaves the marks as they are.
    if (FlashTurnedOn == 1)
      showFlashMarks(true);
    else if (FlashTurnedOn == 0)
      showFlashMarks(false);
    return;
  }
  // Without the permission the setting is also stored as off, so a light turned on earlier does
  // not stay on once the permission is gone.
  showFlashMarks(false);
  FlashTurnedOn = 0;
  prefs.setInt("FlashUkljucen", 0);
  prefs.save();
}

// With the permission this is a plain switch: a stored 1 becomes 0, anything else becomes 1.
// Without it only the request goes out; the setting and the marks wait for cameraPermissionAnswer.
void start_init::AskForCameraPremission() {
  auto& prefs = eng::Prefs();
  FlashTurnedOn = prefs.getInt("FlashUkljucen", 0);
  if (hasCameraPremission) {
    int on = FlashTurnedOn != 1 ? 1 : 0;
    showFlashMarks(on == 1);
    FlashTurnedOn = on;
    prefs.setInt("FlashUkljucen", on);
    prefs.save();
    return;
  }
  if (eng::IsEditor()) return;
  // A failing host call is logged and counts as no permission, so the menu carries on.
  try {
    eng::HostBridge::call(host_method::RequestCameraPremission);
  } catch (const std::exception& e) {
    eng::Log::warning(std::string("RequestCameraPremission failed: ") + e.what());
    hasCameraPremission = false;
  }
}

// Upper and lower case are alike, so "True" works like "true". "false" only clears the permission,
// "true" also turns the light setting on and stores it, and other text changes nothing. It works
// without a menu too: then only the static permission and the store are updated.
void start_init::cameraPermissionAnswer(const std::string& text) {
  std::string lower = text;
  // The unsigned char matters: std::tolower is undefined for a negative char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "false") hasCameraPremission = false;
  if (lower != "true") return;
  hasCameraPremission = true;
  start_init* menu = Instance.get();
  if (menu) menu->FlashTurnedOn = 1;
  eng::Prefs().setInt("FlashUkljucen", 1);
  eng::Prefs().save();
  if (menu) menu->showFlashMarks(true);
}

void start_init::GivePremissionToCameraFromAS(std::string text) { cameraPermissionAnswer(text); }

// ---- the intro video ----

void start_init::playVideo() {
  MiniGameSceneScript* games = MiniGameSceneScript::Instance.get();
  // pustenVideo is set only when the video really starts, so a call turned away by the open mini
  // games panel does not use up the one showing.
  if (pustenVideo || (games && isActive(games->MiniGames1))) return;
  pustenVideo = true;
  eng::Object& video = Video.require("Video");
  video.SetActive(true);
  video.RequireComponent<eng::VideoPlayer>().play();
  Invoke(kTurnOffVideo, 7);
}

void start_init::TurnOffVideoPlayback() { setActive(Video, false); }

void start_init::pustiVideoBACK() {
  eng::Object& video = Video.require("Video");
  auto* player = video.GetComponent<eng::VideoPlayer>();
  // Unlike playVideo this ignores pustenVideo and can be repeated; only a video still playing
  // turns it away.
  if (player && player->isPlaying()) return;
  video.SetActive(true);
  video.RequireComponent<eng::VideoPlayer>().play();
  Invoke(kTurnOffVideo, 7);
}

// ---- the back key ----

void start_init::BackKey() {
  MiniGameSceneScript* games = MiniGameSceneScript::Instance.get();
  bool closed = false;
  // Hides a panel that is showing, reports that it did, and notes it in `closed`. The calls below
  // are independent, so with PanelINFO and freeOffers both open one press closes both.
  auto close = [&](eng::Ref<eng::Object>& panel) {
    if (!isActive(panel)) return false;
    panel->SetActive(false);
    closed = true;
    return true;
  };
  if (close(ZombiePanel)) {
    ShowBanner();
    StartRoutine(MenuMusic());
  }
  if (close(NotifUnlockPanel)) {
    ShowBanner();
    playShort();
  }
  if (close(PanelINFO)) playShort();
  close(freeOffers);
  if (close(rateMenu)) eng::Prefs().setInt("totalStarts", -2);
  if (close(PanelEXIT)) {
    ShowBanner();
    playShort();
  }
  if (close(DailyPanel)) dailyPanelClosed();
  if (games && close(games->MiniGames1)) {
    games->SetujMGnaNulu();
    playShort();
  }

  // Tested even when something closed above. If neither of these two is open, the empty `closed`
  // branch ends the key press, so that it does not also leave the carousel or bring up the exit
  // panel.
  if (isActive(PanelMediaMenu)) {
    PanelMediaMenu->SetActive(false);
    playShort();
  } else if (isActive(PanelSettings)) {
    PanelSettings->SetActive(false);  // its disable step stores the settings
    ShowBanner();
    playShort();
  } else if (closed) {
  } else if (isActive(PanelMenu2)) {
    // Hide first, then show the first menu; both go by name to the carousel's object.
    eng::SendMessage(PanelMenu2.get(), Panel_Main_Menu2::kHide);
    eng::SendMessage(PanelMenu2.get(), Panel_Main_Menu2::kShowFirstMenu);
  } else {
    // Reached only when none of the panels above was open.
    playShort();
    if (!eng::IsEditor()) Ads::ShowExitPanel();
  }
}

// ---- the menu's buttons ----

void start_init::Otvori_URL(std::string link) {
  eng::E().need<eng::Network>().openUrl(link);
  // The package id of a store link: after the first "=", up to the next one.
  std::string id;
  // "id=abc&x=1" gives "abc&x", since only "=" ends the id. A link without "=" leaves the id
  // empty, and the event is still sent.
  if (size_t eq = link.find('='); eq != std::string::npos) {
    size_t end = link.find('=', eq + 1);
    id = link.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
  }
  Ads::FlurryStackedEvent("CrossPromoOnButtons : ", id);
}

void start_init::OpenURL(std::string link) { eng::E().need<eng::Network>().openUrl(link); }

void start_init::houseIcon(std::string_view page, int icon) {
  NativeADControl::ShowInterstitialNativeAD();
  // The view is copied into a string that the routine owns, because the routine outlives this
  // call.
  StartRoutine(PageLater(std::string(page)));
  if (!eng::IsEditor())
    eng::HostBridge::call(host_method::callFlurry_single, "btn_icon_click " + std::to_string(icon));
}

eng::Routine start_init::PageLater(std::string message) {
  co_await eng::Seconds(0.1);
  // ScrollSnapRect glides to positions laid out in its Start, so the message must not arrive
  // before that has run.
  eng::SendMessage("Scroll snap", message);
}

// The icon number passed here goes only to the statistics; PozStr reads randomIcon for itself when
// the message arrives, so the number must not change in between.
void start_init::ClickZombiFun1() { houseIcon(ScrollSnapRect::kHousePage1, randomIcon); }
void start_init::ClickZombiFun2() { houseIcon(ScrollSnapRect::kHousePage2, randomIcon2); }

namespace {
// The number is text, which keeps the leading zero of "07".
void interstitialClick(const char* number) {
  if (!eng::IsEditor())
    eng::HostBridge::call(host_method::callFlurry_single, std::string("interstitial_click ") + number);
}
}  // namespace

void start_init::InterstitialZombiFun1() { interstitialClick("28"); }
void start_init::InterstitialZombiFun2() { interstitialClick("34"); }
void start_init::InterstitialZombiFun3() { interstitialClick("27"); }
void start_init::InterstitialZombiFun4() { interstitialClick("31"); }
void start_init::InterstitialZombiFun5() { interstitialClick("07"); }

void start_init::HideIntersNative() { NativeADControl::HideInterstitialNativeAD(); }

void start_init::CheckNativeWeaponMenu() {
  // The carousel may have been left by the time this is called, hence the test.
  if (isActive(PanelMenu2)) NativeADControl::ShowWeaponMenuNativeAD();
}

void start_init::LoadMiniGames() {
  Ads::ShowInterstitial("Enter ShootingRange MainScene");
  eng::E().loadScene("5.Precision");
  Ads::FlurryStackedEvent("ShootingRangeClick : ", "MainScene");
}

void start_init::MGButtonToWhite() {
  if (eng::Object* b = miniGamesButton.get())
    if (auto* image = b->GetComponent<eng::Image>()) image->color = eng::Color(1, 1, 1, 1);
}

void start_init::ShowBanner() {
  Ads::ShowBanner("UP");
  eng::Log::info("ShowBanner!!!");
}

// These forwarders are reached by name through MakeOps, so having no direct caller here does not
// make them unused.
void start_init::exitApp() { eng::E().quit(); }
void start_init::MoreGames() { Ads::MoreGames(); }
void start_init::rate_Adroid() { Ads::Rate(); }
void start_init::share_Adroid() { Ads::Share(); }
void start_init::showPrivacyPolicy() { Ads::showPrivacyPolicy(); }
void start_init::ShowCustomerService() { Ads::ShowCustomerService(); }

void start_init::oneShot(const std::shared_ptr<eng::AudioClip>& clip) {
  // MenuMusic plays through this same source, so a click has to be a one-shot and not replace the
  // clip. Without a source or a clip there is simply no sound.
  if (auto* source = gameObject().GetComponent<eng::AudioSource>(); source && clip) source->playOneShot(clip);
}
void start_init::playShort() { oneShot(btn_Short); }
void start_init::playLong() { oneShot(btn_Long); }
