// The weapon carousel: 28 positions, each showing the catalogue row the
// stored carousel order gives it, with the player's own name for the
// weapon; stepping, choosing (which opens the gun view), offers, unlocks of
// the locked positions 23..27 and the rating prompt. `_swipe` measures the
// last one-finger swipe, so that a swipe across the weapon steps instead
// of choosing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"

class Panel_Main_Menu2 : public eng::Component {
  ENG_COMPONENT(Panel_Main_Menu2)
 public:
  static inline eng::Ref<Panel_Main_Menu2> Instance;
  static inline int pozicija = 0;     // the carousel position, 0..27
  static inline int pozicija_vr = 0;  // its catalogue row

  // ---- set in the scene ----
  std::vector<std::shared_ptr<eng::Sprite>> Menu_Oruzja;  // the picture of each catalogue row
  eng::Ref<eng::Object> oruzje;                           // "btn_Oruzje", found at every refresh
  eng::Ref<eng::Object> Init1, InitMenu, InitMain, InitMenuMain, Panel, banerCanvas, NaziviOruzja,
      NativeAdObj, ImeOruzja, EditNamePencil, rewardlocked, rateMenu, freeOffers, freeOffersButton,
      offerVideo, offerLike, offerRate, offerShare, offerCouponBuy, NoVideo, NoCoupon, efekti, efekti2,
      raysPart;
  std::string likeUsAddress;       // the maker's social-network page
  std::vector<int> lockedWeapons;  // still-locked positions as position - 23

  int dayOutOfSeven = 0;
  int preskociRewardZakljucana = 0;
  std::string kojeOruzje;

  // ---- the controls ----
  void nextWPN();
  void prevWPN();
  void btn_Oruzje();
  void IzmeniImena(std::string);
  void ShowOffers();
  void ShowVideoAd();
  void PrikaziRewardVideo();
  void UnlockUsingCoupon();
  void LikeUs();
  void share_Adroid();
  void Rate();
  void RateLater();
  void DontRate();

  // ---- from the menu, the calendar and the advertising facade ----
  void setRewardWeapon();
  void setLockedWeapon();
  void Unlock();
  void sakri_Menu1();
  void prikazi_Menu1();
  void sakri_Menu2();
  void IzAS_statusRewardVideo(std::string) {}
  void checkUnlockedWeapons();

  // Reward days not yet claimed and locked weapons not unlocked are not chosen.
  static bool stillLocked(int position);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Operations other parts send to the carousel by name.
  static constexpr std::string_view kUnlock = "Unlock", kHide = "sakri_Menu2",
                                    kShowFirstMenu = "prikazi_Menu1";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  // A chosen weapon is being opened (the gun view's controls are on); one
  // choice at a time, and one cut short takes the controls off again.
  bool choosing_ = false;
  void positionFlags(bool steppingBack);
  void refresh();
  void ReadName();
  void afterStep(bool back);
  eng::Routine IE_btn_Oruzje();
  eng::Routine ugasiEfekte1();
  eng::Routine _UnlockDelay();
  eng::Routine IE_sakri_Menu2();
};

// Measures the last swipe of touch 0 in screen pixels: its length, negative
// when it went left; a purely vertical swipe counts as positive.
class _swipe : public eng::Component {
  ENG_COMPONENT(_swipe)
 public:
  static inline float length = 0;
  bool SW = false;  // the touch has moved since it began
  glm::vec3 final{0.f}, startpos{0.f}, endpos{0.f};
  void Update() override;
};
