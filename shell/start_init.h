// The main menu's controller, on "_init_menu" under the menu group Init1.
#pragma once

#include "engine/engine.h"

class start_init : public eng::Component {
  ENG_COMPONENT(start_init)
 public:
  // The live menu controller; empty outside the menu scene.
  static inline eng::Ref<start_init> Instance;
  static inline bool hasCameraPremission = false;
  // The menu is in front (false while the gun view is shown).
  static inline bool menuScene = true;

  // Camera-light setting: 1 on, 0 off; mirrors the stored "FlashUkljucen".
  int FlashTurnedOn = 0;
  // The camera-light check marks of the menu's and the gun view's settings panels.
  eng::Ref<eng::Object> check1, check2;
  eng::Ref<eng::Object> PanelMenu2;  // the weapon carousel panel

  // Shows or hides both camera-light check marks.
  void showFlashMarks(bool on);

  void Awake() override;
};
