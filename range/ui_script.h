// The range's weapon picker, on the parent of the range's menus: one weapon
// card on show at a time, browsed with the previous and next buttons and
// remembered across visits ("lastLookedWeapon"); each card's name line from
// the name the player gave that weapon in the gun view; the range's
// vibration switch, the more-games and rate buttons, and the layout of the
// panel's controls by the screen's aspect.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class UIScript : public eng::Component {
  ENG_COMPONENT(UIScript)
 public:
  static inline int weaponID = 0;  // the card on show
  static inline std::vector<std::string> weaponNames;

  // The card objects; the last one is never shown by browsing.
  std::vector<eng::Ref<eng::Object>> weapons;
  eng::Ref<eng::Object> prevButton, nextButton, vibrateToggle, StartBtn, FrameImg;
  std::vector<eng::Ref<eng::Object>> backButtons, leaderboardButtons;
  eng::Ref<eng::Object> notifMenuAmmo, notifMenuDistance, notifmenuReqScore, notifMenuTime;
  std::vector<std::string> tmpName;  // "NAME: " and the name, or empty
  int lastLookedWeapon = 0;
  float xPos = 0;

  // The gun view's name key of each card's weapon.
  static std::string nameKeyOf(int card);

  void PreviousWeapon();
  void NextWeapon();
  void PlayAudio();
  void MoreGames();
  void Rate();
  void VibrationOnOff();

  void Awake() override;
  void OnEnable() override;
  void OnApplicationQuit() override;
  static eng::OpTable MakeOps();

 private:
  void showCard(int card);
  void layOut(float aspect);
};
