/*
 * Recolours the buttons and changes the hint only in a frame where the game mode differs from
 * shownMode, which starts at 0, a number no mode has.
 */
#include "range/game_mode_bar.h"

#include "range/game_modes.h"
#include "shell/game_mode_selection.h"
#include "shell/text_manager.h"

void GameModeBar::Update() {
  if (shownMode == GameModeSelection::GameMode) return;
  shownMode = GameModeSelection::GameMode;
  for (size_t i = 0; i < buttons.size() && i < std::size(range::kGameModes); ++i)
    if (eng::Image* b = buttons[i].get()) b->color = range::kGameModes[i].mode == shownMode ? chosen : other;
  if (const range::GameModeRow* row = range::gameModeRow(shownMode); row && hint)
    hint->text = TextManager::GetText(row->hint);
}
