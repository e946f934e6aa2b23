/*
 * Supplies the menus, sound, back key, scene changes and advertising calls that the game
 * controllers share, with the differences read from profile_. Work a controller may handle its own
 * way goes back to it by operation name, through callController, StartRoutine or Invoke, so those
 * names must be registered there. Counters that must outlast a scene are written to the
 * preferences as well as to members.
 */
#include "minigames/frame/mini_game_frame.h"

#include "engine/input.h"
#include "services/ad_manager.h"
#include "services/ads.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

namespace minigames {

namespace {
constexpr char kAdsEvent[] = "MiniGameADS";
constexpr char kBanner[] = "UP";
}  // namespace

int storedInt(const char* key, int def) { return eng::Prefs().getInt(key, def); }

void storeInt(const char* key, int value) {
  eng::Prefs().setInt(key, value);
  eng::Prefs().save();
}

// An empty reference is skipped, so a game may leave out panels it does not have.
void MiniGameFrame::show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->SetActive(on);
}

bool MiniGameFrame::shown(const eng::Ref<eng::Object>& o) {
  eng::Object* obj = o.get();
  return obj && obj->activeSelf();
}

// A name the controller did not register is logged, and the caller carries on.
void MiniGameFrame::callController(const char* op) {
  if (!eng::E().callOp(controller_, eng::opId(op), {}))
    eng::Log::error(std::string(controller_.typeName()) + " has no operation " + op);
}

void MiniGameFrame::create() {
  requestOrientation();
  startMusic();
  startEffects();
}

void MiniGameFrame::requestOrientation() const {
  if (profile_.orientationInEditor || !eng::IsEditor()) eng::requestOrientation(profile_.orientation);
}

void MiniGameFrame::startMusic() {
  eng::AudioSource& music = musicAsrc.require("musicAsrc");
  // Zero stored under this key plays the music; any other value stops it.
  if (storedInt(key::musicOn) != 0)
    music.stop();
  else
    music.play();
}

void MiniGameFrame::startEffects() {
  // With effects off the source is muted and the delayed menu sound is not even scheduled.
  if (effectsSwitchedOff()) {
    setEffectsMuted(true);
    return;
  }
  startWindDelaySound();
  setEffectsMuted(false);
}

void MiniGameFrame::setEffectsMuted(bool muted) { effectsAsrc.require("effectsAsrc").setMute(muted); }

void MiniGameFrame::startWindDelaySound() { controller_.StartRoutine("WindDelaySound"); }

eng::Routine MiniGameFrame::WindDelaySound(double delay) {
  co_await eng::Seconds(delay);
  playEffect(menuInSound);
}

void MiniGameFrame::showStartMenu(bool alsoHideGameOver) {
  show(startMenu, true);
  show(gameMenu, false);
  show(exitMenu, false);
  if (alsoHideGameOver) show(gameOverMenu, false);
}

// The first shown panel in this order decides, and the rule taken is returned to the caller. Home
// and resume go through the controller so that its own versions run. The click sounds on every
// press, even when no panel is shown.
BackRule MiniGameFrame::checkBackKey() {
  if (!eng::Input::keyDown(eng::Key::Back)) return BackRule::None;
  BackRule rule = BackRule::None;
  if (shown(startMenu)) {
    rule = BackRule::Home;
    callController("GoHome");
  } else if (shown(gameMenu)) {
    rule = BackRule::Pause;
    pause();
  } else if (shown(exitMenu)) {
    rule = BackRule::Resume;
    callController("ResumeGame");
  } else if (shown(gameOverMenu)) {
    rule = BackRule::PauseOverGameOver;
    show(exitMenu, true);
  }
  if (*profile_.backKeyLog) eng::Log::info(profile_.backKeyLog);
  if (profile_.backClickThroughPlayClickSound)
    callController("PlayClickSound");
  else
    PlayClickSound();
  return rule;
}

namespace {
bool paused() { return eng::Time::timeScale() <= 0; }
}  // namespace

// These three read as no touch while time stands still, so taps on the pause menu do not reach the
// game.
bool MiniGameFrame::touchDown() { return !paused() && eng::Input::pointerDown(); }
bool MiniGameFrame::touchHeld() { return !paused() && eng::Input::pointerHeld(); }
bool MiniGameFrame::touchUp() { return !paused() && eng::Input::pointerUp(); }

void MiniGameFrame::pause() {
  eng::Time::setTimeScale(0);
  show(exitMenu, true);
}

void MiniGameFrame::ResumeGame() {
  show(exitMenu, false);
  eng::Time::setTimeScale(1);
}

void MiniGameFrame::homeInterstitial() {
  interstCounter = 0;
  storeInt(key::interstCounter, 0);
  // The facades log a failing request and go on, so the way home never stops here.
  Ads::ShowInterstitial(profile_.homeLabel);
  Ads::FlurryStackedEvent(kAdsEvent, profile_.homeGame ? profile_.homeGame : profile_.game);
}

// A limit of 2 asks for the interstitial from an interstCounter of 3 on, while -1 asks every time.
// The replay pointer may be null.
void MiniGameFrame::GoHome(bool* replay) {
  if (profile_.homeAfterLaunches < 0 || interstCounter > profile_.homeAfterLaunches) homeInterstitial();
  if (profile_.homeReopensPanel) {
    // Set in memory and in the preferences, so both readings agree.
    MiniGameSceneScript::upaliMGames = 1;
    storeInt(key::upaliMGames, 1);
  }
  if (replay) *replay = false;
  eng::E().loadScene(kMenuScene);
}

void MiniGameFrame::Replay(bool& replay) {
  // A replay asked for while paused would leave the new scene frozen.
  eng::Time::setTimeScale(1);
  replay = true;
  eng::E().loadScene(profile_.scene);
  sendOpeningEvent();
}

void MiniGameFrame::sendOpeningEvent() const {
  eng::HostBridge::call(host_method::callFlurry_single, profile_.openingEvent);
}

void MiniGameFrame::showBanner() { Ads::ShowBanner(kBanner); }

void MiniGameFrame::WatchVideo() {
  AdManager::ShowRewardVideo();
  // Dropping a pending check first means two quick taps lead to one result, not two doublings.
  controller_.CancelInvoke("DelayAddForWatchVideo");
  controller_.Invoke("DelayAddForWatchVideo", 0.5);
}

// The offer is withdrawn whether or not the video was finished.
bool MiniGameFrame::takeVideoResult() {
  bool watched = AdManager::didFinishWatchingVideo;
  show(watchVideoButton, false);
  show(watchVideoText, false);
  return watched;
}

void MiniGameFrame::playEffect(const std::shared_ptr<eng::AudioClip>& clip) {
  if (clip) effectsAsrc.require("effectsAsrc").playOneShot(clip);
}

void MiniGameFrame::showGameOver(const std::string& finalScore) {
  show(gameMenu, false);
  show(gameOverMenu, true);
  if (eng::Text* t = gameOverCoindDispay.get()) t->text = finalScore;
  playEffect(gameOverSound);
  startWindDelaySound();
}

// With a threshold of 4, stored counts 0 to 2 only go up by one; a stored 3 becomes 4, is reset to
// 0 and brings the interstitial. The key is not per game, so seven game overs counted under a
// threshold of 8 bring it at the next game over in a game whose threshold is 4.
void MiniGameFrame::paceGameOverInterstitial() {
  int n = storedInt(key::brojacReklama) + 1;
  brojacReklama = n;
  storeInt(key::brojacReklama, n);
  if (n < profile_.gameOverThreshold) return;
  brojacReklama = 0;
  // The reset is saved before the request, so the count starts over whatever the request does.
  storeInt(key::brojacReklama, 0);
  if (profile_.gameOverRoad == InterstitialRoad::Ads)
    Ads::ShowInterstitial(profile_.gameOverLabel);
  else
    AdManager::ShowInterstitial(profile_.gameOverLabel);
  Ads::FlurryStackedEvent(kAdsEvent, profile_.game);
}

}  // namespace minigames
