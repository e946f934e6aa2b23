// The main menu's controller, on "_init_menu" under the menu group Init1.
#pragma once

#include "engine/engine.h"

class start_init : public eng::Component {
  ENG_COMPONENT(start_init)
 public:
  // The live menu controller; empty outside the menu scene.
  static inline eng::Ref<start_init> Instance;

  // Camera-light setting: 1 on, 0 off; mirrors the stored "FlashUkljucen".
  int FlashTurnedOn = 0;

  void Awake() override;
};
