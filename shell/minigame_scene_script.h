// The mini-games panel of the main menu.
#pragma once

#include "engine/engine.h"

class MiniGameSceneScript : public eng::Component {
  ENG_COMPONENT(MiniGameSceneScript)
 public:
  static inline eng::Ref<MiniGameSceneScript> Instance;
  // 1: open the panel when the menu is shown; mirrors the stored "upaliMGames".
  static inline int upaliMGames = 0;

  eng::Ref<eng::Object> MiniGames1;  // the panel itself

  // Opens the panel a second later while the stored wish is 1.
  void checkForminiGames();
  // The panel was closed: no more opening by itself.
  void SetujMGnaNulu();

  void Awake() override;
  static eng::OpTable MakeOps() {
    return {{"checkForminiGames", &MiniGameSceneScript::checkForminiGames},
            {"SetujMGnaNulu", &MiniGameSceneScript::SetujMGnaNulu}};
  }

 private:
  eng::Routine UpaliMGames1();
};
