// The shooting range's controller, one per range scene ("5.Precision"). It
// runs the whole visit: the weapon menu, the level list, the briefing, the
// round (target, gun, shots, countdown), the results, the rewarded-video
// offer and its bonus, replay, next level, home and the back step.
//
// Its code is split by role:
//   level_manager_script.cpp  its steps, keys and operation table
//   level_manager_levels.cpp  the level file and tables, the level list
//   level_manager_flow.cpp    panels, round start and end routing, video
//                             offer and bonus, replay, next, home, back
//   level_manager_shot.cpp    target, round values, countdown, the shot,
//                             the round end and the range's total
//   level_manager_gun.cpp     reloads, the clip count, recoil, rapid fire
//   level_manager_arcade.cpp  the arcade modes' targets, shot, combo and
//                             score
//
// The host's answers reach it through services::hooks (its bonus panel) and
// GameModeSelection (whether a rewarded video may be offered).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "range/precision_level.h"
#include "shell/game_mode_selection.h"

class GunScript;
class CloudManagerScript;

class LevelManagerScript : public eng::Component {
  ENG_COMPONENT(LevelManagerScript)
 public:
  // ---- the process ----
  // The controller of the loaded range; reads empty when no range is loaded.
  static inline eng::Ref<LevelManagerScript> Instance;
  // A rewarded video may be offered after a failed round (the host's video
  // status sets it, through the game-mode state).
  static inline bool& hasRewardVideo = GameModeSelection::rangeHasRewardVideo;
  // The level tables, filled by the first complete reading of the process.
  static inline std::vector<PrecisionLevel> pistolLevels, rifleLevels, sniperLevels;
  static inline std::string xmlString;  // the last level file text obtained
  static inline bool xmlParsed = false;
  // Settings of the level file's download. The server's base address comes
  // from ARMSIM_LEVEL_SERVER; empty: the built-in copy is used.
  static std::string levelServer;
  static inline double levelFileTimeout = 10;                // seconds
  static inline size_t levelFileMaxBytes = size_t{1} << 20;  // 1 MiB
  static constexpr const char* kLevelFilePath = "/upload/kestrune/LevelInfo50LVLS.xml";

  // ---- the scene's objects ----
  eng::Ref<eng::Object> chooseWeaponMenu, selectPrecisionLevels, notificationMenu;
  eng::Ref<eng::Object> gameUI, roundOver, videoAdMenu, afterRewardVideo;
  eng::Ref<eng::Object> bonusTimeText1, bonusTimeText;
  eng::Ref<eng::Button> nextButton;
  eng::Ref<eng::Object> SceneBG, sceneImage;
  eng::Ref<eng::ParticleSystem> starParticles;
  eng::Ref<eng::Object> breathBar;
  eng::Ref<eng::Object> precisionTarget, targetPreview, aim, aimPos, touchPad;
  eng::Ref<eng::Camera> precisionCamera;
  std::vector<std::string> weapons;  // range gun templates, one per card
  std::vector<std::shared_ptr<eng::Sprite>> backgrounds;
  eng::Ref<eng::Toggle> vibrationToggle;
  eng::Ref<CloudManagerScript> cloudManager;
  std::shared_ptr<eng::AudioClip> nextButtonAudio;
  std::string localXml;  // the built-in copy of the level file
  // The level list: each row's distance and best-score texts.
  std::vector<eng::Ref<eng::Text>> distanceDisplays, bestScoreDisplay;

  // The round's target, marks, shells and effects.
  std::vector<std::shared_ptr<eng::Sprite>> targetGraphics, bulletMarkGraphics;
  std::string bulletMark;                 // template
  std::vector<std::string> bulletShells;  // templates: 0 pistol, 1 rifle and sniper
  std::string bulletShell;
  eng::Ref<eng::ParticleSystem> smokeParticles;
  eng::Ref<eng::AudioSource> bulletFallingSrc;
  std::shared_ptr<eng::AudioClip> bulletFallingAudio, gunUp, rifleUp, weaponUpSound;
  // The round screen and the results panel.
  eng::Ref<eng::Text> scoreDisplay, comboDisplay, bulletsLeft, levelNameDisplay, timer, bulletDisplay;
  eng::Ref<eng::Text> roundOverLevelName, roundOverCurrentScoreDisplay, roundOverReqScoreDisplay,
      levelStatusDisplay;
  eng::Ref<eng::Object> timerHolder;
  eng::Ref<eng::RectTransform> scoreHolder;  // its children are the rows of shots
  eng::Color defaultScoreColor{1.f}, defaultTextColor{1.f};
  eng::Ref<eng::Button> reloadButton, fireButton;
  eng::Ref<eng::Toggle> rafalFireToggle;

  // ---- the visit ----
  int selectedWeapon = 0;    // the card; the gun template and the stored keys' weapon number
  int precisionLevelID = 0;  // from 0; shown as one more
  int levelScale = 0;        // the card's class, range::LevelClass
  const std::vector<PrecisionLevel>* levels = nullptr;  // the class's table itself
  bool passSelectWeapon = false;                        // a level was accepted: SelectWeapon starts a round
  int numberOfFails = 0;
  bool watchedVideo = false;  // this round got the reward-video bonus
  bool shouldReload = false;  // an emptied clip reloads by itself
  float lastTimeAd1WasUsed = -40;
  int vibrationOn = 0;  // the stored "vibrationOn": 0 vibrates

  // ---- the round ----
  bool precission = false;
  int numberOfBullets = 0;  // shots left
  float requiredScore = 0, currentScore = 0, hitValue = 0;
  std::vector<float> scores;
  std::vector<std::string> hitOrMiss;
  int scoreCtrl = 0;
  bool canFire = false;
  bool zeroTime = false;    // the countdown fires the round's unscored last shot
  bool updateTime = false;  // the countdown runs
  int time = 0;
  int bmarkSortOrder = 2;
  bool playNoAmmoAudio = true;
  int clipSize = 0, staticClipSize = 0;

  // ---- the gun of the round ----
  eng::Ref<eng::Object> gun;
  eng::Ref<GunScript> gunScript;
  eng::Ref<eng::Object> gunBarrel, shellEjectPos, gunFlash;
  eng::Ref<eng::AudioSource> gunShotSrc, gunReloadSrc;
  std::shared_ptr<eng::AudioClip> gunShot, noAmmo;
  float recoil = 1, fireRate = 0.1f, spreadRadius = 0;
  int numberOfProjectiles = 1;
  bool rafal = false, onlyRafal = false, hasRafal = false, fireRafal = false;
  bool reloading = false;  // never set

  // ---- the arcade modes ----
  int combo = 0;  // 0 to 9
  int score = 0;
  std::string particles;   // the hit effect's template
  glm::vec2 projPos{0.f};  // the last projectile's point
  // The objects of the sliding lines, the ducks and the moles; the
  // balloons', zombies' and pop-up targets' spawners are on this object.
  eng::Ref<eng::Object> linearTargets, duckTargets, whackAMole;

  // ---- operations ----
  // The level file and the level list.
  eng::Routine DownloadXML();
  static bool ParseXML();
  void GetGunLevelScale(int scale);
  void CheckPrecisionLevelsScore();
  // Panels and the round.
  void SelectGameMode(int mode);
  void SelectWeapon(int ID);
  void SelectPrecisionLevel(int levelID);
  void PassLevelNotification();
  void ShowVideoAd();
  void ClaimBonusAfterVideo();
  void SkipWatchingVideo();
  void Replay();
  void PlayNextPrecisionLevel();
  void PrecisionHome();
  void LeaderBoardUI();
  void BackButton();
  void RESETLEVEL();
  void ChangeSensitivity() {}
  void ClamReward() {}
  // Shots.
  void FireBullet();
  void EnableNoAmmoAudio() { playNoAmmoAudio = true; }
  void PlayBulletFallingAudio();
  void ReporScoreToPlayServices();
  // The gun.
  void ReloadWeapon();
  void ReloadFinished();
  void UpdateBulletDisplay();
  void EnableRafal();
  void StartRafal();
  void StopRafal();
  // The arcade modes: a destroyed target (1, its value) or a miss (0, 0).
  void ChangeComboAndScore(int cValue, int sValue);

  // The round screen's states at the start and at the end of a round, by
  // the main camera's aspect.
  struct RoundStates {
    const char* start;
    const char* end;
  };
  static RoundStates roundStatesFor(float aspect);
  // Where the range's background picture goes for a level: the picture,
  // its anchored position in the pixels of a 2048 x 1024 picture, its scale.
  struct Backdrop {
    int picture;
    glm::vec2 anchored;
    float scale;
  };
  static Backdrop backdropFor(int levelID);
  // Seconds the countdown adds for a card on a level of so many shots.
  static int countdownBonus(int card, int shots);
  // The range's total for the leaderboard: best totals of levels 0 to 49 of
  // every card, rounded to hundredths, in hundredths.
  long rangeTotal() const;
  const PrecisionLevel* level() const;  // the chosen level, or null

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  void playButtonSound();
  void show(const eng::Ref<eng::Object>& o, bool on);
  static bool shows(const eng::Ref<eng::Object>& o);
  bool levelListShows() const;
  float mainAspect() const;
  void analytics(const std::string& text);
  // The caption of a round-screen value: the text of the value's parent.
  static void setCaption(const eng::Ref<eng::Text>& value, const char* key);
  // The round.
  void startRound(int ID);
  void placeTarget();
  bool targetMoves() const;
  void restartTargetMotion();
  void setRoundValues();
  void startCountdown();
  eng::Routine Countdown();
  eng::Routine DeactivateFlash();
  void shotEffects();
  void scoreShot();
  void recordShot(float value, const std::string& label);
  std::string rowText(size_t i) const;
  void roundEnd();
  void routeRoundEnd();
  void playEndState();
  eng::Routine HideGun();
  void ReklameSet1();
  eng::Routine ShowPacedInterstitial();
  void clearRound();
  void clearTargetMarks();
  void emptyRowsHolder();
  void destroyGun();
  void recoilKick();
  eng::Routine AfterRecoil(float yRecoilAmount);
  eng::Routine Rafal();
  void moveAim();
  void backStep(bool fromButton);
  // The arcade modes.
  bool arcadeMode() const;
  void startArcadeTargets();
  void clearArcadeTargets();
  void arcadeRoundValues();
  void arcadeShot();
  void arcadeHit(glm::vec2 at);

  eng::RoutineHandle countdown_;  // the one countdown that runs
  eng::RoutineHandle burst_;      // the one burst of rapid fire
};
