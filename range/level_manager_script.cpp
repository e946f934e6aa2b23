#include "range/level_manager_script.h"

#include "services/game_hooks.h"

namespace {

// A watched video's reward reaches the loaded range's bonus panel.
[[maybe_unused]] const bool kRewardPanelHooked = [] {
  services::hooks::showRangeRewardPanel = [] {
    LevelManagerScript* range = LevelManagerScript::Instance.get();
    return services::hooks::showPanel(range ? range->afterRewardVideo.get() : nullptr);
  };
  return true;
}();

}  // namespace

void LevelManagerScript::Awake() { Instance = this; }
