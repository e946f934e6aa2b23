// The few controls of the menu scene that the services write: the game's own
// exit panel (shown when the host has no exit advertisement) and the
// leaderboard player's name, picture and default picture. The menu's
// components put their controls here when they are created; the handles read
// empty once the menu scene is gone, and the services then log and go on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui_graphics.h"

struct MenuLinks {
  static inline eng::Ref<eng::Object> exitPanel;           // start_init.PanelEXIT
  static inline eng::Ref<eng::Text> playerName;            // _initScript_globalVar.PlayerName
  static inline eng::Ref<eng::Image> imageForLeaderboard;  // _initScript_globalVar.ImageForLeaderboard
  static inline std::shared_ptr<eng::Sprite> spriteDefLeader;
  // The localised text of a key (TextManager.GetText); the key itself until set.
  static inline std::function<std::string(const std::string&)> getText;

  static std::string localised(const std::string& key) { return getText ? getText(key) : key; }
};
