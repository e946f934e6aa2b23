// The menu scene's globals: the per-shot feedback every weapon calls, the
// total of shots ever fired, the host's camera-permission answer, and the
// leaderboard player's labels. One per scene load, on a root of "main" that
// is never switched off.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui_graphics.h"

class _initScript_globalVar : public eng::Component {
  ENG_COMPONENT(_initScript_globalVar)
 public:
  static inline eng::Ref<_initScript_globalVar> instance;
  // Shots fired, all weapons, all launches; the store keeps it as "ukupno_metaka".
  static inline int ukupno_metaka = 0;
  // A new weapon became available by the launch-day count; read by nothing.
  static inline bool novoOruzje = false;
  static inline bool ActiviranGP = false;

  std::shared_ptr<eng::Sprite> SpriteDefLeader;
  eng::Ref<eng::Image> ImageForLeaderboard;
  eng::Ref<eng::Text> PlayerName;
  eng::Ref<eng::Object> settings1, settings2, settings3, PanelNewWeapon;
  bool flashPozvan = false;

  // One shot: counted, then the vibration and the camera light as the
  // settings allow. A failing host call is raised to the caller.
  static void a_PucajnEfekti();
  // The stored total is read into memory once, before anything counts or
  // stores it; the total in memory never drops below the stored one.
  static void loadTotal();
  // Stores the larger of the stored and the counted total.
  static void storeTotal();

  void GivePremissionToCameraFromAS(std::string text);
  // The host: the player opened the app from its notification.
  void OpenNotifPanel();
  void MoreGames(std::string location);
  void GoToLeaderBoard(int) {}
  void LogIn() {}
  void LogOut() {}
  void gps_login_logoff() {}
  void gps_drawGraphic() {}

  void Awake() override;
  void OnEnable() override;

  static eng::OpTable MakeOps() {
    return {{"GivePremissionToCameraFromAS", &_initScript_globalVar::GivePremissionToCameraFromAS},
            {"OpenNotifPanel", &_initScript_globalVar::OpenNotifPanel},
            {"MoreGames", &_initScript_globalVar::MoreGames},
            {"GoToLeaderBoard", &_initScript_globalVar::GoToLeaderBoard},
            {"LogIn", &_initScript_globalVar::LogIn},
            {"LogOut", &_initScript_globalVar::LogOut},
            {"gps_login_logoff", &_initScript_globalVar::gps_login_logoff},
            {"gps_drawGraphic", &_initScript_globalVar::gps_drawGraphic}};
  }

 private:
  static inline bool totalLoaded_ = false;
  eng::Routine showSettingsLater();
};
