// The way through the range's panels: card, level, briefing, round, results,
// the video offer and its bonus, replay, next level, home and the back step.
#include "engine/network.h"
#include "range/breath_bar_script.h"
#include "range/cloud_manager_script.h"
#include "range/game_modes.h"
#include "range/gun_script.h"
#include "range/level_manager_script.h"
#include "range/motion.h"
#include "services/ads.h"
#include "services/leader_board.h"

namespace {

constexpr int kMenuScene = 1;
constexpr int kRangeScene = 2;
// Where the rows of shots wait between rounds.
constexpr glm::vec2 kRowsHolderPlace{166.75f, -858.f};
constexpr float kRowsHolderWidth = 332;
constexpr int kBonusShots = 2;
constexpr int kBonusSeconds = 5;
constexpr int kRoundsPerInterstitial = 5;
// The bullet marks' order in the arcade modes, over the targets.
constexpr int kArcadeMarkOrder = 3;

// The round screen's states by aspect; the bounds are strict and single
// precision, tested in this order, so 1.78 itself falls to the last row.
struct AspectStates {
  float above, below;
  LevelManagerScript::RoundStates states;
};
constexpr AspectStates kRoundStates[] = {
    {.above = 1.3f, .below = 1.35f, .states = {"StartRound43", "EndRound43"}},
    {.above = 1.76f, .below = 1.78f, .states = {"Start_Round_16_9", "End_Round_16_9"}},
    {.above = 1.78f, .below = 2.24f, .states = {"Start_Round_20_9", "End_Round_20_9"}},
    {.above = 2.24f, .below = 1e9f, .states = {"Start_Round_24_9", "End_Round_24_9"}},
};
constexpr LevelManagerScript::RoundStates kOtherAspects{"StartRound", "RoundOver"};

// The range's background picture by level group.
struct BackdropRow {
  int fromLevel;
  LevelManagerScript::Backdrop backdrop;
};
constexpr BackdropRow kBackdrops[] = {
    {.fromLevel = 20, .backdrop = {.picture = 2, .anchored = {-19, -14.2f}, .scale = 1}},
    {.fromLevel = 10, .backdrop = {.picture = 1, .anchored = {0, 3.8f}, .scale = 0.7f}},
    {.fromLevel = 0, .backdrop = {.picture = 0, .anchored = {-1, 30}, .scale = 1}},
};

eng::Animator* breathAnimator(eng::Object* breathBar) {
  eng::Object* first = breathBar ? breathBar->child(0) : nullptr;
  return first ? first->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace

LevelManagerScript::RoundStates LevelManagerScript::roundStatesFor(float aspect) {
  for (const AspectStates& row : kRoundStates)
    if (aspect > row.above && aspect < row.below) return row.states;
  return kOtherAspects;
}

LevelManagerScript::Backdrop LevelManagerScript::backdropFor(int levelID) {
  for (const BackdropRow& row : kBackdrops)
    if (levelID >= row.fromLevel) return row.backdrop;
  return kBackdrops[std::size(kBackdrops) - 1].backdrop;
}

// The weapon menu's mode buttons. The mode is kept as the game-mode state
// keeps it (SetGameMode); an arcade mode has no levels, so a card then
// starts its round at once.
void LevelManagerScript::SelectGameMode(int mode) {
  GameModeSelection::GameMode = mode;
  passSelectWeapon = mode != range::kPrecision;
  show(chooseWeaponMenu, true);
}

void LevelManagerScript::SelectWeapon(int ID) {
  if (passSelectWeapon) {
    startRound(ID);
    return;
  }
  selectedWeapon = ID;
  playButtonSound();
  CheckPrecisionLevelsScore();
  if (!levels || levels->empty()) {
    eng::Log::warning("The range's levels are not read yet; the level list stays closed");
    return;
  }
  show(chooseWeaponMenu, false);
  show(selectPrecisionLevels, true);
}

void LevelManagerScript::SelectPrecisionLevel(int levelID) {
  precisionLevelID = levelID;
  if (starParticles) starParticles->gameObject().SetActive(false);
  show(roundOver, false);
  const Backdrop b = backdropFor(levelID);
  if (eng::Object* image = sceneImage.get(); image && b.picture < static_cast<int>(backgrounds.size())) {
    auto* renderer = image->GetComponent<eng::SpriteRenderer>();
    const auto& picture = backgrounds[static_cast<size_t>(b.picture)];
    if (renderer) renderer->setSprite(picture);
    glm::vec2 at = b.anchored / picture->pixelsPerUnit;
    image->setLocalPosition({at.x, at.y, image->localPosition().z});
    image->setLocalScale({b.scale, b.scale, 1});
  }
  playButtonSound();
  show(notificationMenu, true);
  vibrationOn = eng::Prefs().getInt("vibrationOn");
  if (vibrationToggle) vibrationToggle->setIsOn(vibrationOn == 0);
}

void LevelManagerScript::PassLevelNotification() {
  passSelectWeapon = true;
  SelectWeapon(selectedWeapon);
  if (starParticles && precisionLevelID < 10) starParticles->gameObject().SetActive(true);
  show(notificationMenu, false);
  playButtonSound();
}

void LevelManagerScript::startRound(int ID) {
  const bool arcade = arcadeMode();
  if (ID < 0 || ID >= static_cast<int>(weapons.size()) || (!arcade && !level())) {
    eng::Log::error("The range has no gun " + std::to_string(ID) + " or no level " +
                    std::to_string(precisionLevelID) + " to play");
    return;
  }
  selectedWeapon = ID;
  eng::Prefs().setInt("lastLookedWeapon", ID);

  gunReloadSrc = gameUI ? gameUI->GetComponent<eng::AudioSource>() : nullptr;
  watchedVideo = false;
  zeroTime = false;
  show(roundOver, false);
  show(sceneImage, true);
  currentScore = 0;

  // The precision mode places its target; an arcade mode starts its
  // targets instead. Every mode has the card's gun.
  precission = !arcade;
  shouldReload = true;
  if (arcade)
    startArcadeTargets();
  else
    placeTarget();
  if (starParticles) starParticles->gameObject().SetActive(true);
  if (arcade) arcadeRoundValues();  // the target at rest first, as placeTarget places it
  // The target is placed first: the new gun takes its raised place from it.
  eng::Object* g = eng::E().instantiate(weapons[static_cast<size_t>(ID)]);
  g->setLocalScale({1, 1, 1});
  gun = g;
  gunScript = g->GetComponent<GunScript>();
  show(breathBar, true);
  if (eng::Animator* breath = breathAnimator(breathBar.get()))
    breath->setSpeed(arcade ? 1.f : level()->breathMultiplier);
  if (!arcade) setRoundValues();
  show(SceneBG, false);
  analytics("MG_Precision_WeaponSelected***" + g->name() + "_" + std::to_string(selectedWeapon));

  GunScript& gs = gunScript.require("the range gun's GunScript");
  recoil = gs.recoilMultiplier;
  staticClipSize = clipSize = gs.clipSize;
  gunBarrel = gs.gunBarrel;
  shellEjectPos = gs.shellEjectPos;
  gunShot = gs.gunShot;
  noAmmo = gs.noAmmo;
  gunShotSrc = g->GetComponent<eng::AudioSource>();
  gunFlash = gs.gunFlash;
  if (gunFlash && gunBarrel) gunFlash->setPosition(gunBarrel->position());
  rafal = gs.rafal;
  onlyRafal = gs.onlyRafal;
  fireRate = gs.fireRate;
  spreadRadius = gs.spreadRadius;
  numberOfProjectiles = gs.numberOfProjectiles;
  // Firing waits for the gun's opening reload (ReloadFinished).
  canFire = false;
  show(chooseWeaponMenu, false);
  show(gameUI, true);

  if (auto* screen = gameUI ? gameUI->GetComponent<eng::Animator>() : nullptr; screen && !arcade)
    screen->play(roundStatesFor(mainAspect()).start, 0.0);
  if (!bulletMark.empty())
    eng::E().setTemplateValue(bulletMark, "order", [order = arcade ? kArcadeMarkOrder : 0](eng::Object& o) {
      if (auto* r = o.GetComponent<eng::SpriteRenderer>()) r->setSortingOrder(order);
    });

  show(gunFlash, false);
  if (fireButton) fireButton->setEnabled(!rafal);
  if (rafalFireToggle) rafalFireToggle->gameObject().SetActive(rafal && !onlyRafal);
  // The arcade targets move faster than the gun's stick: the arcade modes
  // aim with the aim mark.
  show(aim, gs.useAim || arcade);
  EnableRafal();
  clipSize = 0;
  UpdateBulletDisplay();
  show(touchPad, true);
  bmarkSortOrder = 2;
}

// ---- the round's end ----

void LevelManagerScript::routeRoundEnd() {
  if (numberOfFails >= 1 && hasRewardVideo) {
    shouldReload = false;
    numberOfFails = 0;
    show(videoAdMenu, true);
    if (const PrecisionLevel* l = level(); l && l->useTimer) show(bonusTimeText1, true);
    if (eng::Animator* breath = breathAnimator(breathBar.get())) breath->setEnabled(false);
    if (fireButton) fireButton->interactable = false;
    eng::Log::info("VideoAdMenu na 1. fail");
    return;
  }
  playEndState();
  shouldReload = false;
  StartRoutine("HideGun", HideGun());
  ReklameSet1();
}

void LevelManagerScript::playEndState() {
  if (auto* screen = gameUI ? gameUI->GetComponent<eng::Animator>() : nullptr) {
    screen->setEnabled(true);
    screen->play(roundStatesFor(mainAspect()).end, 0.0);
  }
}

// The gun goes down out of sight; a gun destroyed meanwhile (the back step,
// a replay) ends it, and the target then stays where it is. It works on the
// gun it began with: a replay's new gun is not its business.
eng::Routine LevelManagerScript::HideGun() {
  const eng::Ref<eng::Object> hidden = gun;
  if (!hidden) co_return;
  if (GunScript* gs = hidden->GetComponent<GunScript>()) {
    gs->WeaponUpSound();
    gs->setEnabled(false);
  }
  const double end = eng::Time::time() + 1;
  while (eng::Time::time() < end) {
    eng::Object* g = hidden.get();
    if (!g) co_return;
    glm::vec3 p = g->position();
    g->setPosition(range::moveTowards(p, {p.x, -50.f, 0.f}, 10.f * eng::Time::deltaTime()));
    co_await eng::NextFrame();
  }
  if (!hidden) co_return;
  hidden->SetActive(false);
  co_await eng::Seconds(0.5);
  if (!hidden || !precisionTarget) co_return;
  glm::vec3 t = precisionTarget->position();
  precisionTarget->setPosition({t.x, 150.f, t.z});
  if (eng::Camera* cam = precisionCamera.get()) {
    glm::vec3 c = cam->gameObject().position();
    cam->gameObject().setPosition({t.x, 150.f, c.z});
  }
}

// ---- the video offer and its bonus ----

void LevelManagerScript::ShowVideoAd() {
  show(afterRewardVideo, false);
  hasRewardVideo = false;
  if (const PrecisionLevel* l = level(); l && l->useTimer) show(bonusTimeText, true);
  eng::Log::info("Pozvan reward video");
  Ads::ShowVideo("");
}

void LevelManagerScript::ClaimBonusAfterVideo() {
  numberOfFails = 0;
  scores.resize(scores.size() + kBonusShots, 0.f);
  hitOrMiss.resize(hitOrMiss.size() + kBonusShots, "");
  numberOfBullets = kBonusShots;
  if (bulletsLeft) bulletsLeft->text = std::to_string(kBonusShots);
  UpdateBulletDisplay();
  if (eng::Animator* breath = breathAnimator(breathBar.get())) breath->setEnabled(true);
  if (fireButton) fireButton->interactable = true;
  show(afterRewardVideo, false);
  shouldReload = true;
  watchedVideo = true;
  ReloadWeapon();
  if (const PrecisionLevel* l = level(); l && l->useTimer) {
    show(timerHolder, true);
    time += kBonusSeconds;
    if (timer) timer->text = std::to_string(time);
    updateTime = false;
    if (GunScript* gs = gunScript.get()) gs->startReloadFinished = false;
    startCountdown();
  }
  restartTargetMotion();
  eng::Log::info("Dobio bonus");
}

void LevelManagerScript::SkipWatchingVideo() {
  show(videoAdMenu, false);
  show(afterRewardVideo, false);
  if (eng::Animator* breath = breathAnimator(breathBar.get())) breath->setEnabled(true);
  if (fireButton) fireButton->interactable = true;
  playEndState();
  shouldReload = false;
  watchedVideo = false;
  StartRoutine("HideGun", HideGun());
  ReklameSet1();
}

// An interstitial after every fifth round that ends without an offer, never
// within 3 seconds of the last and never after a round with the bonus.
void LevelManagerScript::ReklameSet1() {
  if (++GameModeSelection::trackLevelAttempts < kRoundsPerInterstitial) return;
  GameModeSelection::trackLevelAttempts = 0;
  StartRoutine("ShowPacedInterstitial", ShowPacedInterstitial());
}

eng::Routine LevelManagerScript::ShowPacedInterstitial() {
  co_await eng::Seconds(1);
  const float now = static_cast<float>(eng::Time::timeSinceLevelLoad());
  if (now - lastTimeAd1WasUsed < 3 || watchedVideo) co_return;
  lastTimeAd1WasUsed = now;
  if (!eng::IsEditor()) Ads::ShowInterstitial("Level_Failed_3_times");
}

// ---- replay, next level, home ----

void LevelManagerScript::clearRound() {
  scores.clear();
  hitOrMiss.clear();
  currentScore = 0;
  scoreCtrl = 0;
}

// The bullet marks: the target's children from the third on.
void LevelManagerScript::clearTargetMarks() {
  eng::Object* t = precisionTarget.get();
  if (!t) return;
  for (size_t i = 2; i < t->childCount(); ++i) eng::Destroy(t->child(i));
  glm::vec3 p = t->position();
  t->setPosition({p.x, p.y, 1.f});
}

// A new gun comes with every round; the breath sway takes its gun when it
// is shown, so it is hidden with the old one.
void LevelManagerScript::destroyGun() {
  if (eng::Object* g = gun.get()) eng::Destroy(g);
  gun = nullptr;
  gunScript = nullptr;
  show(breathBar, false);
}

void LevelManagerScript::emptyRowsHolder() {
  eng::RectTransform* holder = scoreHolder.get();
  if (!holder) return;
  holder->setAnchoredPosition(kRowsHolderPlace);
  holder->setSize({kRowsHolderWidth, 0});
  const PrecisionLevel* l = level();
  const size_t shots = l ? static_cast<size_t>(l->numberOfAmmo) : 0;
  for (size_t i = 0; i < shots && i < holder->gameObject().childCount(); ++i)
    holder->gameObject().child(i)->SetActive(false);
}

void LevelManagerScript::Replay() {
  if (numberOfFails == 1) {
    hasRewardVideo = Ads::IHaveWW;
    eng::Log::info("CheckRewardedVideo    Ads.IHaveWW");
  }
  if (eng::E().need<eng::Network>().reachability() == eng::Reachability::None) hasRewardVideo = false;
  watchedVideo = false;
  show(videoAdMenu, false);
  show(afterRewardVideo, false);
  if (starParticles) starParticles->gameObject().SetActive(false);
  destroyGun();
  clearTargetMarks();
  if (scoreHolder) scoreHolder->setAnchoredPosition(kRowsHolderPlace);
  show(roundOver, false);
  clearRound();
  SelectWeapon(selectedWeapon);
  zeroTime = false;
  updateTime = false;
  playButtonSound();
  EnableRafal();
}

void LevelManagerScript::PlayNextPrecisionLevel() {
  if (starParticles) starParticles->gameObject().SetActive(false);
  zeroTime = false;
  updateTime = false;
  numberOfFails = 0;
  show(sceneImage, false);
  destroyGun();
  clearTargetMarks();
  clearRound();
  emptyRowsHolder();
  playButtonSound();
}

void LevelManagerScript::PrecisionHome() {
  ReporScoreToPlayServices();
  eng::E().loadScene(kRangeScene);
  try {
    GameModeSelection::Instance.require("the game-mode state").PlayBackAudio();
  } catch (const std::exception& e) {
    eng::Log::warning(std::string("PrecisionHome: ") + e.what());
  }
}

void LevelManagerScript::LeaderBoardUI() {
  playButtonSound();
  if (eng::IsEditor()) return;
  LeaderBoard::LeaderboardOpen(1);
  eng::Log::info("gps_showLeaderboard");
}

void LevelManagerScript::RESETLEVEL() { eng::E().loadScene(kMenuScene); }

// ---- the back step ----

void LevelManagerScript::BackButton() {
  playButtonSound();
  if (eng::E().activeSceneIndex() != kRangeScene) return;
  backStep(true);
}

void LevelManagerScript::backStep(bool fromButton) {
  if (shows(afterRewardVideo)) {
    ClaimBonusAfterVideo();
    return;
  }
  if (shows(videoAdMenu)) {
    SkipWatchingVideo();
    return;
  }
  if (starParticles) starParticles->gameObject().SetActive(false);
  show(sceneImage, false);
  if (shows(roundOver)) {
    show(roundOver, false);
    show(selectPrecisionLevels, true);
    zeroTime = false;
    updateTime = false;
    clearTargetMarks();
    clearRound();
    emptyRowsHolder();
    passSelectWeapon = true;
    Ads::ShowBanner("UP");
  }
  if (shows(gameUI) && arcadeMode()) {
    // An arcade round ends: its targets go, and the weapon menu comes back
    // with its mode still chosen.
    show(gameUI, false);
    clearArcadeTargets();
    show(aim, false);
    show(chooseWeaponMenu, true);
    show(precisionTarget, false);
    clearRound();
    Ads::ShowBanner("UP");
  } else if (shows(gameUI)) {
    show(gameUI, false);
    show(selectPrecisionLevels, true);
    show(chooseWeaponMenu, false);
    show(precisionTarget, false);
    passSelectWeapon = false;
    clearRound();
    clearTargetMarks();
    CheckPrecisionLevelsScore();
    Ads::ShowBanner("UP");
  } else if (levelListShows()) {
    show(gameUI, false);
    show(selectPrecisionLevels, false);
    show(chooseWeaponMenu, true);
    show(precisionTarget, false);
    passSelectWeapon = false;
  } else if (shows(chooseWeaponMenu)) {
    if (fromButton) Ads::ShowInterstitial("BackFromShootingRange");
    eng::E().loadScene(kMenuScene);
  } else if (shows(notificationMenu)) {
    show(notificationMenu, false);
    show(selectPrecisionLevels, true);
  }
  destroyGun();
  show(SceneBG, true);
  if (CloudManagerScript* sky = cloudManager.get()) sky->ClearSkies();
  updateTime = false;
}
