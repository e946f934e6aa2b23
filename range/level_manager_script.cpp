/*
 * Ties the range's controller to the engine: scene start-up, key polling, the small helpers its
 * other methods lean on, and the table of operations found by name. Awake publishes the instance
 * and starts the level file's routine, which fills the shared tables that level() later reads
 * through `levels`. Each Update moves the aim mark and turns at most one key press into a call.
 * The panel helpers accept empty references, so a scene lacking an object skips that step.
 */
#include "range/level_manager_script.h"

#include <cstdlib>

#include "engine/input.h"
#include "services/ads.h"
#include "services/game_hooks.h"
#include "services/host_names.h"
#include "services/host_road.h"
#include "shell/text_manager.h"

namespace {

// A watched video's reward reaches the loaded range's bonus panel.
[[maybe_unused]] const bool kRewardPanelHooked = [] {
  // The hook is set during static initialization, before a range exists, so it looks up Instance
  // at each call instead of capturing it.
  services::hooks::showRangeRewardPanel = [] {
    LevelManagerScript* range = LevelManagerScript::Instance.get();
    return services::hooks::showPanel(range ? range->afterRewardVideo.get() : nullptr);
  };
  return true;
}();

// getenv gives null for an unset variable, and a std::string must not be built from null.
std::string levelServerSetting() {
  const char* v = std::getenv("ARMSIM_LEVEL_SERVER");
  return v ? v : "";
}

}  // namespace

std::string LevelManagerScript::levelServer = levelServerSetting();

void LevelManagerScript::Awake() {
  Instance = this;
  // When this starts out true, the first SelectWeapon goes straight to startRound and skips the
  // level list.
  passSelectWeapon = GameModeSelection::PassSelection;
  StartRoutine("DownloadXML", DownloadXML());
}

void LevelManagerScript::OnEnable() {
  eng::Prefs().setInt("audSrcOn", 0);
  eng::Prefs().save();
  show(notificationMenu, false);
  Ads::ShowBanner("UP");
}

void LevelManagerScript::Start() {
  playNoAmmoAudio = true;
  scoreCtrl = 0;
  if (!bulletMark.empty())
    eng::E().setTemplateValue(bulletMark, "scale", [](eng::Object& o) { o.setLocalScale({1, 1, 1}); });
  eng::Time::setTimeScale(1);
  GameModeSelection::GameMode = 5;
}

void LevelManagerScript::Update() {
  moveAim();
  // Back wins over Space, and Space over R, when pressed in the same frame. Passing false leaves
  // out the interstitial that the on-screen button shows on leaving the weapon menu. R obeys the
  // reload button, which ReloadWeapon disables until ReloadFinished, so a second press cannot
  // restart a reload.
  if (eng::Input::keyDown(eng::Key::Back))
    backStep(false);
  else if (eng::Input::keyDown(eng::Key::Space))
    FireBullet();
  else if (eng::Input::keyDown(eng::Key::R) && reloadButton && reloadButton->interactable)
    ReloadWeapon();
}

void LevelManagerScript::playButtonSound() {
  auto* source = gameObject().GetComponent<eng::AudioSource>();
  if (source && nextButtonAudio) source->playOneShot(nextButtonAudio);
}

void LevelManagerScript::show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* obj = o.get()) obj->SetActive(on);
}

// A panel "shows" while it is switched on itself, whatever its parents.
bool LevelManagerScript::shows(const eng::Ref<eng::Object>& o) { return o && o->activeSelf(); }

// The briefing is shown over the level list and hides it from the player:
// while it shows, the list does not count as shown.
bool LevelManagerScript::levelListShows() const {
  // With both panels active, backStep thus passes over its list branch and closes only the
  // briefing.
  return shows(selectPrecisionLevels) && !shows(notificationMenu);
}

float LevelManagerScript::mainAspect() const {
  eng::Camera* cam = eng::Camera::main();
  // An aspect of 0 fits no row of kRoundStates, so roundStatesFor then returns kOtherAspects.
  return cam ? cam->aspect() : 0.f;
}

void LevelManagerScript::setCaption(const eng::Ref<eng::Text>& value, const char* key) {
  eng::Object* box = value ? value->gameObject().parent() : nullptr;
  if (auto* caption = box ? box->GetComponent<eng::Text>() : nullptr)
    caption->text = TextManager::GetText(key);
}

void LevelManagerScript::analytics(const std::string& text) {
  if (!eng::IsEditor()) services::request(host_method::callFlurry, text);
}

const PrecisionLevel* LevelManagerScript::level() const {
  // `levels` stays null until CheckPrecisionLevelsScore picks a table. With 50 entries, ID 49 is
  // the last accepted and 50 gives null, on which startRound refuses a precision round.
  if (!levels || precisionLevelID < 0 || precisionLevelID >= static_cast<int>(levels->size())) return nullptr;
  return &(*levels)[static_cast<size_t>(precisionLevelID)];
}

eng::OpTable LevelManagerScript::MakeOps() {
  using L = LevelManagerScript;
  return {
      {"DownloadXML", &L::DownloadXML},
      {"GetGunLevelScale", &L::GetGunLevelScale},
      {"CheckPrecisionLevelsScore", &L::CheckPrecisionLevelsScore},
      {"SelectGameMode", &L::SelectGameMode},
      {"SelectWeapon", &L::SelectWeapon},
      {"SelectPrecisionLevel", &L::SelectPrecisionLevel},
      {"PassLevelNotification", &L::PassLevelNotification},
      {"ShowVideoAd", &L::ShowVideoAd},
      {"ClaimBonusAfterVideo", &L::ClaimBonusAfterVideo},
      {"SkipWatchingVideo", &L::SkipWatchingVideo},
      {"Replay", &L::Replay},
      {"PlayNextPrecisionLevel", &L::PlayNextPrecisionLevel},
      {"PrecisionHome", &L::PrecisionHome},
      {"LeaderBoardUI", &L::LeaderBoardUI},
      {"BackButton", &L::BackButton},
      {"RESETLEVEL", &L::RESETLEVEL},
      {"ChangeSensitivity", &L::ChangeSensitivity},
      {"ClamReward", &L::ClamReward},
      {"FireBullet", &L::FireBullet},
      {"EnableNoAmmoAudio", &L::EnableNoAmmoAudio},
      {"PlayBulletFallingAudio", &L::PlayBulletFallingAudio},
      {"ReporScoreToPlayServices", &L::ReporScoreToPlayServices},
      {"ReloadWeapon", &L::ReloadWeapon},
      {"ReloadFinished", &L::ReloadFinished},
      {"UpdateBulletDisplay", &L::UpdateBulletDisplay},
      {"EnableRafal", &L::EnableRafal},
      {"StartRafal", &L::StartRafal},
      {"StopRafal", &L::StopRafal},
  };
}

eng::OpUses LevelManagerScript::MakeUses() {
  // Both names are also keys in MakeOps; keep the two lists in step when renaming.
  return {.messages = {}, .delayed = {"EnableNoAmmoAudio", "PlayBulletFallingAudio"}};
}
