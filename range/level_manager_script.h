// The shooting range's controller. For now only what the rest of the game
// reads of it: whether a rewarded video may be offered after a round, the
// live controller, and its panel shown after a watched rewarded video (which
// the advertising facade and the game-mode state reach through
// services::hooks::showRangeRewardPanel).
#pragma once

#include "engine/engine.h"
#include "shell/game_mode_selection.h"

class LevelManagerScript : public eng::Component {
  ENG_COMPONENT(LevelManagerScript)
 public:
  // The host reported a rewarded video; the range offers its bonus only then.
  static inline bool& hasRewardVideo = GameModeSelection::rangeHasRewardVideo;
  // The controller of the loaded range; reads empty when no range is loaded.
  static inline eng::Ref<LevelManagerScript> Instance;

  eng::Ref<eng::Object> afterRewardVideo;

  void Awake() override;
};
