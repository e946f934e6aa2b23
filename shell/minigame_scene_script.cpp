/*
 * Turns presses on the panel into a delayed scene load or a store page, and opens the panel by
 * itself when the stored wish asks for it. A launch runs through LoadScene, which records
 * _sceneId, and ends in LoadChosenScene; a store button runs through openLink and ends in
 * OpenUrlLink. Both paths check canOpen, which LoadScene clears and nothing here sets again. Awake
 * and OnEnable both lead to checkForminiGames, and SetujMGnaNulu withdraws the wish.
 */
#include "shell/minigame_scene_script.h"

#include <array>

#include "engine/input.h"
#include "engine/network.h"
#include "services/ads.h"
#include "shell/start_init.h"

namespace {

// Rows are found by scene number minus 2, so the table must stay in order and without gaps: scene
// 5 is row 3 and uses burst place 3.
struct Launch {
  int scene;
  const char* name;
  bool hidesBanner;
};
// Scenes 2..8; their bursts are at places 0..6.
constexpr std::array<Launch, 7> kLaunches{{{2, "5.Precision", false},
                                           {3, "StickBridge", true},
                                           {4, "BallShoot", true},
                                           {5, "BlockRunner", false},
                                           {6, "BallJump", true},
                                           {7, "SnakeVBlock", true},
                                           {8, "FoodSorting", true}}};
// The order matters: a key's index plus 7 is its burst place, so the third key uses place 9.
constexpr const char* kStoreKeys[] = {"CorvaneW", "HalvenorW", "VornachW",
                                      "TarneskW", "PindrelW",  "QuorvelW"};
constexpr int kHiddenTaps = 20;

}  // namespace

eng::OpTable MiniGameSceneScript::MakeOps() {
  return {{"LoadScene", &MiniGameSceneScript::LoadScene},
          {"openLink", &MiniGameSceneScript::openLink},
          {"LoadCubeJump", &MiniGameSceneScript::LoadCubeJump},
          {"checkForminiGames", &MiniGameSceneScript::checkForminiGames},
          {"SetujMGnaNulu", &MiniGameSceneScript::SetujMGnaNulu},
          {kLoadChosenScene, &MiniGameSceneScript::LoadChosenScene}};
}

// The menu's video after the panel is closed is a delayed call of the menu
// controller on "_init_menu", scheduled from here.
eng::OpUses MiniGameSceneScript::MakeUses() {
  return {.messages = {{"_init_menu", start_init::kPlayVideo}}, .delayed = {kLoadChosenScene}};
}

void MiniGameSceneScript::Awake() {
  Instance = this;
  if (!eng::IsEditor()) eng::requestOrientation(eng::Orientation::LandscapeLeft);
  eng::Time::setTimeScale(1);  // a mini-game left from its pause menu leaves it at 0
  if (appAlreadyStarted) checkForminiGames();
  appAlreadyStarted = true;
  tapCount = 0;
}

void MiniGameSceneScript::OnEnable() {
  auto& prefs = eng::Prefs();
  // Read back here so that LoadScene counts on from the stored number.
  interstCounter = prefs.getInt("interstCounter", 0);
  prvoPokretanje = prefs.getInt("prvoPokretanje", 0);
  if (prvoPokretanje == 1) {
    checkForminiGames();
  } else if (prvoPokretanje == 0) {
    // The first enable after install never opens the panel.
    prvoPokretanje = 1;
    prefs.setInt("prvoPokretanje", 1);
    prefs.save();
  }
}

void MiniGameSceneScript::Start() {
  if (eng::Object* p = circleParticleS.get()) p->SetActive(false);
  StartRoutine(ButtonsLater());
}

eng::Routine MiniGameSceneScript::ButtonsLater() {
  // The launch buttons become usable only after this wait; LoadScene disables them again.
  co_await eng::Seconds(0.5);
  for (auto& b : buttons)
    if (eng::Button* button = b.get()) button->interactable = true;
}

void MiniGameSceneScript::checkForminiGames() {
  // The default of 1 lets the panel open by itself until it has been closed once.
  upaliMGames = eng::Prefs().getInt("upaliMGames", 1);
  if (upaliMGames == 1) StartRoutine("UpaliMGames1", UpaliMGames1());
}

eng::Routine MiniGameSceneScript::UpaliMGames1() {
  co_await eng::Seconds(1);
  MiniGames1.require("MiniGames1").SetActive(true);
  upaliMGames = 0;  // the stored wish stays until the panel is closed
}

void MiniGameSceneScript::SetujMGnaNulu() {
  upaliMGames = 0;
  eng::Prefs().setInt("upaliMGames", 0);
  eng::Prefs().save();
  if (start_init* menu = start_init::Instance.get()) menu->Invoke(start_init::kPlayVideo, 1.3);
}

// A missing place throws, while a burst that could not be created comes back as null, so callers
// must check the result.
eng::Object* MiniGameSceneScript::burstAt(size_t place) {
  eng::Object* anchor = holdGO.require("holdGO").child(place);
  if (!anchor) throw eng::MissingReference("no burst place " + std::to_string(place));
  eng::Object* burst = eng::E().instantiateUnder("Circle_Emitter", anchor);
  if (burst) burst->setLocalPosition({0, 0, 0});
  return burst;
}

void MiniGameSceneScript::LoadScene(int sceneIndex) {
  if (!canOpen) return;
  // Checked before canOpen is cleared, so an unknown scene number leaves the panel usable.
  if (sceneIndex < kLaunches.front().scene || sceneIndex > kLaunches.back().scene) {
    eng::Log::warning("No mini-game has the scene " + std::to_string(sceneIndex) + "; nothing launched");
    return;
  }
  // Closed at once, so a second press during the 1.15 s before the load can't change _sceneId or
  // start another launch.
  canOpen = false;
  _sceneId = sceneIndex;
  auto& prefs = eng::Prefs();
  const Launch& launch = kLaunches[static_cast<size_t>(sceneIndex - kLaunches.front().scene)];
  miniGameName = launch.name;
  eng::Object* burst = burstAt(static_cast<size_t>(sceneIndex - kLaunches.front().scene));
  prefs.setInt("interstCounter", ++interstCounter);
  prefs.save();
  if (burst) {
    burst->SetActive(true);
    // The burst is gone after 1 s, shortly before the scene changes.
    eng::Destroy(burst, 1);
  }
  if (sceneIndex == 2) Ads::FlurryStackedEvent("ShootingRangeClick : ", "MiniGames Panel");
  if (sceneIndex == 4) {
    prviUlazUIgru = true;
    prefs.setInt("prviUlazStanje", 1);
    prefs.save();
  }
  if (launch.hidesBanner) Ads::HideBanner();
  for (auto& b : buttons)
    if (eng::Button* button = b.get()) button->interactable = false;
  if (eng::AudioSource* source = audSrc.get(); source && circleSnd) source->playOneShot(circleSnd);
  prefs.setInt("brojacReklama", 0);
  // The delayed call carries no argument; LoadChosenScene takes the scene from _sceneId, which
  // must be set by now.
  Invoke(kLoadChosenScene, 1.15);
  Ads::ShowInterstitial("MiniGame Start : " + miniGameName);
  Ads::FlurryStackedEvent("MiniGameStarted", miniGameName);
}

void MiniGameSceneScript::LoadChosenScene() { eng::E().loadScene(_sceneId); }

// A key that is not in kStoreKeys does nothing. canOpen is read but not cleared, so a store page
// does not block a later launch.
void MiniGameSceneScript::openLink(std::string key) {
  if (!canOpen) return;
  for (size_t i = 0; i < std::size(kStoreKeys); ++i) {
    if (key != kStoreKeys[i]) continue;
    std::string package;
    for (const auto& [k, id] : storePackages)
      if (k == key) package = id;
    eng::Log::info("Opening the store page of " + key);
    go = burstAt(7 + i);
    if (eng::Object* burst = go.get()) burst->SetActive(true);
    if (eng::AudioSource* source = audSrc.get(); source && circleSnd) source->playOneShot(circleSnd);
    eng::Destroy(go.get(), 1);
    StartRoutine(OpenUrlLink(package));
    return;
  }
}

// The package is taken by value because the routine resumes after openLink has returned and its
// local string is gone.
eng::Routine MiniGameSceneScript::OpenUrlLink(std::string package) {
  co_await eng::Seconds(1.1);
  eng::Log::info("apppackage : " + package);
  eng::E().need<eng::Network>().openUrl("market://details?id=" + package);
  Ads::FlurryStackedEvent("AppsOpened_MiniGamesPanel : ", package);
}

void MiniGameSceneScript::LoadCubeJump() {
  // Only the twentieth tap gets past this line; later taps are ignored as well, since the count
  // returns to 0 only in Awake.
  if (++tapCount != kHiddenTaps) return;
  // The hidden scene of twenty taps is not part of this game.
  eng::Log::warning("The hidden scene 18 is not part of this game; nothing loaded");
}
