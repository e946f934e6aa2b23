// The main menu's controller, on "_init_menu" under the menu group Init1:
// start-up (first-run flags, the reward calendar or the intro video), the
// menu music, the menu-return interstitial and the banner, the shot total
// for the leaderboard, the camera-light setting and permission, the back
// key of the menu, the reward calendar and the locked-weapons panel, and
// the small operations the menu's buttons are bound to.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/date.h"
#include "engine/engine.h"
#include "engine/ui_graphics.h"

class start_init : public eng::Component {
  ENG_COMPONENT(start_init)
 public:
  // The live menu controller; empty outside the menu scene.
  static inline eng::Ref<start_init> Instance;
  static inline bool hasCameraPremission = false;
  // The menu is in front (false while the gun view is shown).
  static inline bool menuScene = true;
  static inline int randomIcon = 0, randomIcon2 = 0;
  static inline int Coupon = 0;              // mirror of the stored "NotifCoupon"
  static inline int StillLockedWeapons = 0;  // locked positions 23..27 still locked

  // Operations called by name: scheduled on itself, or sent by other parts.
  static constexpr std::string_view kInitAfterSettings = "init_obj_after_settings",
                                    kDestroyIkon = "destroyIkon", kFlashChecks = "provereZaFlash",
                                    kInitGPGames = "InitGPGames", kPlayVideo = "playVideo",
                                    kTurnOffVideo = "TurnOffVideoPlayback", kDayCheck = "dayCheck",
                                    kExplosion = "explosion", kClaim = "claimFunction",
                                    kClaimLocked = "claimFunctionLocked";

  // ---- the menu (set in the scene) ----
  eng::Ref<eng::Object> DailyBtn, PanelEXIT, PanelINFO, PanelMediaMenu, PanelSettings, PanelMenu2, freeOffers,
      rateMenu, ZombiePanel, zombiIkona, zombiIkona2, efekti, efekti2, raysPart, Panel_main_menu1,
      txt_description, CS_button, check1, check2, Video, miniGamesButton;
  std::shared_ptr<eng::AudioClip> btn_Short, btn_Long, explSound, emitterSound;
  int P = 1;              // menu enables toward the next menu-return interstitial
  int FlashTurnedOn = 0;  // camera-light setting: 1 on, 0 off; mirrors "FlashUkljucen"
  bool pustenVideo = false;

  // ---- the reward calendar and the locked weapons (set in the scene) ----
  std::array<float, 7> pozicije{};  // x of the day marker for days 1..7
  std::array<eng::Ref<eng::Object>, 7> locksGOS, claimBtns;
  std::array<eng::Ref<eng::Text>, 7> dailyText;
  eng::Color whiteC{1, 1, 1, 1};
  eng::Ref<eng::Object> holdGO, CircleEmitterHoldGO, DailyPanel, NotifUnlockPanel;
  std::array<eng::Ref<eng::Object>, 5> lockedWeaponsGO;
  std::vector<int> lockedWeaponsList;
  int poz = 0;
  eng::Ref<eng::Object> go;  // the last burst
  int locEmitter = 0;
  int dayOutOfSeven = 0;
  float posX = 0;
  int daysLeft = 7;

  // ---- start-up and the menu ----
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void init_obj_after_settings();
  void destroyIkon();
  void GivePremissionToCameraFromAS(std::string text);
  // The host's answer to the camera-permission request, for the menu and the gun view.
  static void cameraPermissionAnswer(const std::string& text);
  void showFlashMarks(bool on);
  void provereZaFlash();
  void AskForCameraPremission();
  void InitGPGames();
  void playVideo();
  void TurnOffVideoPlayback();
  void pustiVideoBACK();
  void BackKey();

  void Otvori_URL(std::string link);
  void OpenURL(std::string link);
  void ClickZombiFun1();
  void ClickZombiFun2();
  void InterstitialZombiFun1();
  void InterstitialZombiFun2();
  void InterstitialZombiFun3();
  void InterstitialZombiFun4();
  void InterstitialZombiFun5();
  void HideIntersNative();
  void CheckNativeWeaponMenu();
  void LoadMiniGames();
  void MGButtonToWhite();
  void ShowBanner();
  void exitApp();
  void MoreGames();
  void rate_Adroid();
  void share_Adroid();
  void showPrivacyPolicy();
  void ShowCustomerService();
  void playShort();
  void playLong();

  // ---- the reward calendar and the locked weapons ----
  void dayCheck();
  void explosion();
  void checkPosOpen();
  void checkPosition(int day);
  void claimFunction();
  void OpenLockedWeaponsPanel(std::string);
  void checkPositionLocked(int position);
  void claimFunctionLocked();
  void HideDailyNativeAd();
  // The calendar's X: closes it as the back key does.
  void CloseDailyPanel();
  // The moment of the last grant; a stored text of another form counts as none.
  static eng::DateTime lastGrant();
  static int64_t wholeDaysSinceLastGrant();

  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine MenuMusic();
  eng::Routine BannerLater();
  eng::Routine MirrorReset();
  eng::Routine MiniGamesButtonWhiteLater();
  eng::Routine PageLater(std::string message);
  eng::Routine SetSpriteLater(double seconds, bool locked);
  void houseIcon(std::string_view page, int icon);
  // What follows the calendar's closing: the first-level menu, the video
  // 1.3 s later, the mini-games panel's check.
  void dailyPanelClosed();
  void oneShot(const std::shared_ptr<eng::AudioClip>& clip);
  void burstAt(eng::Object* anchors, int index);
  void sendToCarousel(double spriteDelay, bool locked);
};
