/*
 * Counts shots into a process-wide total, passes each shot's vibration and camera light on to the
 * host, and fills the menu's player card. The counting is static and needs no menu instance, while
 * the leaderboard hooks, installed during static initialisation, look the instance up when they
 * are called and throw if there is none. The total reaches the preferences through storeTotal,
 * which merges the stored value in first.
 */
#include "shell/init_script_global_var.h"

#include <algorithm>

#include "services/ad_manager.h"
#include "services/ads.h"
#include "services/game_hooks.h"
#include "shell/save_load_global_settings.h"
#include "shell/start_init.h"
#include "shell/text_manager.h"

namespace {

constexpr const char* kTotalKey = "ukupno_metaka";

// The menu's name and picture controls; throws when the menu is not loaded.
_initScript_globalVar& card() { return _initScript_globalVar::instance.require("the menu's scene globals"); }

// The leaderboard's answers show the player on the menu's card.
[[maybe_unused]] const bool kPlayerCardHooked = [] {
  services::hooks::showPlayerName = [](const std::string& name) { card().PlayerName->text = name; };
  services::hooks::showPlayerPicture = [](std::shared_ptr<eng::Sprite> picture) {
    card().ImageForLeaderboard->sprite = std::move(picture);
  };
  services::hooks::showSignedOutPlayer = [](const std::string& nameKey) {
    _initScript_globalVar& g = card();
    g.ImageForLeaderboard->sprite = g.SpriteDefLeader;
    g.PlayerName->text = TextManager::GetText(nameKey);
  };
  return true;
}();

}  // namespace

// With 3 shots in memory and 100 stored, the first call gives 103. totalLoaded_ keeps later calls
// from adding the stored total again: with 110 in memory and 100 stored they leave 110.
void _initScript_globalVar::loadTotal() {
  int stored = eng::Prefs().getInt(kTotalKey, 0);
  if (!totalLoaded_) {
    ukupno_metaka += stored;  // shots counted before the first load come on top
    totalLoaded_ = true;
  }
  ukupno_metaka = std::max(ukupno_metaka, stored);
}

void _initScript_globalVar::storeTotal() {
  loadTotal();
  eng::Prefs().setInt(kTotalKey, ukupno_metaka);
}

void _initScript_globalVar::a_PucajnEfekti() {
  if (!totalLoaded_) loadTotal();
  ++ukupno_metaka;
  const auto& flags = save_load_GlobalSettings::checkKontrole_b;
  // Until the settings panel has loaded its flags in this process the shot
  // is only counted.
  if (eng::IsEditor() || !flags) return;
  if ((*flags)[Flag::kVibrate]) eng::HostBridge::call("Vibrate", "");
  // The light needs a live menu controller with FlashTurnedOn at 1; without one the shot still
  // counts and may still vibrate.
  start_init* menu = start_init::Instance.get();
  if (menu && menu->FlashTurnedOn == 1) eng::HostBridge::call("Flash", "");
}

void _initScript_globalVar::Awake() {
  if (_initScript_globalVar* live = instance.get(); live && live != this) {
    eng::Destroy(this);  // one per scene; its object stays
    return;
  }
  instance = this;
}

void _initScript_globalVar::OnEnable() {
  loadTotal();
  flashPozvan = false;
  if (eng::Object* s = settings1.get()) s->SetActive(true);
  StartRoutine(showSettingsLater());
}

eng::Routine _initScript_globalVar::showSettingsLater() {
  co_await eng::Seconds(1);
  if (eng::Object* s = settings1.get()) s->SetActive(false);
  if (eng::Object* s = settings2.get()) s->SetActive(true);
  novoOruzje = false;
}

void _initScript_globalVar::GivePremissionToCameraFromAS(std::string text) {
  start_init::cameraPermissionAnswer(text);
}

void _initScript_globalVar::OpenNotifPanel() {
  auto& prefs = eng::Prefs();
  // The count is saved before the panel is asked for, so an opening still counts when the
  // controller is missing and require throws. A stored 2 gives Coupon 3.
  start_init::Coupon = prefs.getInt("NotifCoupon", 0) + 1;
  prefs.setInt("NotifCoupon", start_init::Coupon);
  prefs.save();
  start_init::Instance.require("the menu controller").OpenLockedWeaponsPanel("");
}

void _initScript_globalVar::MoreGames(std::string location) {
  Ads::MoreGames();
  AdManager::FlurryStackedEvent("MoreGamesClicked", location);
}
