// The weapon menu's mode buttons, one per row of range::kGameModes: the
// button of the mode chosen stands out, and the hint under the cards says
// what a card starts in that mode. The buttons themselves call the range
// controller's SelectGameMode.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui_graphics.h"

class GameModeBar : public eng::Component {
  ENG_COMPONENT(GameModeBar)
 public:
  std::vector<eng::Ref<eng::Image>> buttons;  // in the order of range::kGameModes
  eng::Ref<eng::Text> hint;
  eng::Color chosen{1.f}, other{1.f};
  int shownMode = 0;  // the mode the bar shows as chosen

  // Follows the game mode, whoever changes it.
  void Update() override;
};
