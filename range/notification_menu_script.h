// The level's briefing, filled each time it is shown: the level, the
// weapon's name line, the shots, the distance, the required score and the
// time the round will count (a turned "8", an infinity sign, for none).
#pragma once

#include "engine/engine.h"
#include "engine/ui_graphics.h"

class NotificationMenuScript : public eng::Component {
  ENG_COMPONENT(NotificationMenuScript)
 public:
  eng::Ref<eng::Text> levelID, weaponName, ammoDisplay, distanceDisplay, reqScoreDisplay, timeDisplay;
  eng::Color defaultColor{1.f};

  void OnEnable() override;
};
