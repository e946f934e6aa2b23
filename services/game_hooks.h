// What the phone side's answers do to the parts of the game above the
// services: the menu's exit panel and player card, the shooting range's
// after-video panel. The layers that own them set these hooks (the shell
// and the range, each in the file of the component the hook reaches), so
// the services never include them. An unset hook means that part of the
// game is not in the program, which the services treat as "not loaded".
#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"

namespace services::hooks {

// What the panel hooks do with the panel they find: switch it on; false when
// there is none.
inline bool showPanel(eng::Object* panel) {
  if (panel) panel->SetActive(true);
  return panel != nullptr;
}

// Opens the menu's own exit panel; false while the menu is not loaded.
inline bool (*openMenuExitPanel)() = nullptr;

// Shows the range's panel offered after a watched video; false while no
// range is loaded.
inline bool (*showRangeRewardPanel)() = nullptr;

// The menu's player card. Each throws eng::MissingReference while the menu
// is not loaded.
inline void (*showPlayerName)(const std::string& name) = nullptr;
inline void (*showPlayerPicture)(std::shared_ptr<eng::Sprite> picture) = nullptr;
// The default picture, and the translation of the name's key.
inline void (*showSignedOutPlayer)(const std::string& nameKey) = nullptr;

}  // namespace services::hooks

namespace services {

// A rewarded video was asked for to unlock a carousel weapon, not for the
// range's bonus. The shell's game-mode state names it
// GameModeSelection::unlockWeapon; the advertising facade reads and clears
// it when the video ends.
inline bool unlockWeaponRequested = false;

// The downloaded pictures are there, and are to be deleted: the download
// prompt clears the first and sets the second after a failed download. The
// game-mode state names them GameModeSelection::imagesLoaded and
// deleteResources.
inline bool imagesLoaded = false;
inline bool deleteResources = false;

}  // namespace services
