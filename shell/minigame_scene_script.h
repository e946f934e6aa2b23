// The mini-games panel of the main menu: launch buttons for the shooting
// range and the six mini-games (scenes 2 to 8, each launch with a burst, a
// sound, an interstitial and the scene 1.15 s later; one launch a scene
// load), store buttons of the maker's other games, and the panel opening by
// itself 1 s after the menu shows while the stored wish "upaliMGames" is 1.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui_controls.h"

class MiniGameSceneScript : public eng::Component {
  ENG_COMPONENT(MiniGameSceneScript)
 public:
  static inline eng::Ref<MiniGameSceneScript> Instance;
  // 1: open the panel when the menu is shown; mirrors the stored "upaliMGames".
  static inline int upaliMGames = 0;
  static inline bool prviUlazUIgru = false;  // Ball Shoot's first entry

  // ---- set in the scene ----
  bool appAlreadyStarted = false;  // set: the auto-open check also runs at creation
  eng::Ref<eng::Object> circleParticleS;
  eng::Ref<eng::Object> holdGO;      // burst places: 0..6 launches of scenes 2..8, 7..12 store buttons
  eng::Ref<eng::Object> MiniGames1;  // the panel itself
  std::vector<eng::Ref<eng::Button>> buttons;  // the launch buttons
  eng::Ref<eng::AudioSource> audSrc;
  std::shared_ptr<eng::AudioClip> circleSnd;
  // The store package of each store button's game, by its key.
  std::vector<std::pair<std::string, std::string>> storePackages;

  int prvoPokretanje = 0;
  int _sceneId = 0;
  std::string miniGameName;
  int interstCounter = 0;
  bool canOpen = true;
  eng::Ref<eng::Object> go;
  int tapCount = 0;

  void LoadScene(int sceneIndex);
  void openLink(std::string key);
  void LoadCubeJump();
  // Opens the panel a second later while the stored wish is 1.
  void checkForminiGames();
  // The panel was closed: no more opening by itself.
  void SetujMGnaNulu();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  static constexpr std::string_view kLoadChosenScene = "LoadChosenScene";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine UpaliMGames1();
  eng::Routine ButtonsLater();
  eng::Routine OpenUrlLink(std::string package);
  void LoadChosenScene();
  eng::Object* burstAt(size_t place);
};
