// Builders of the scenes and of their parts, shared by the content files.
#pragma once

#include "engine/engine.h"

class main_init;
class start_init;
class NativeADUnit;
class _initScript_globalVar;
class LeaderBoard;

namespace content {

void registerSounds(eng::Engine& e);
void registerSprites(eng::Engine& e);
void registerEffects(eng::Engine& e);
void registerHints(eng::Engine& e);
void registerMiniGames(eng::Engine& e);
void registerBallShoot(eng::Engine& e);
void registerFoodSorting(eng::Engine& e);
void registerBlockRunner(eng::Engine& e);
void registerStickBridge(eng::Engine& e);
void registerBallJump(eng::Engine& e);
void registerSnake(eng::Engine& e);
void registerRange(eng::Engine& e);

void buildLoaderScene();
void buildMainScene();

// The menu half of "main": its groups Init1 ("_init_menu", carrying the
// controller, and the menu's services) and InitMenu (the menu's screens).
start_init* buildMainMenu(eng::Object* init1, eng::Object* initMenu, _initScript_globalVar& globals,
                          LeaderBoard& board);
// The reward calendar and the locked-weapons panel, inactive.
void buildCalendar(eng::Object* initMenu, start_init& menu);
// The weapon carousel "PanelMenu2", inactive.
void buildCarousel(eng::Object* initMenu, start_init& menu);
// The gun view half of "main" (its groups InitMain and InitMenuMain), which
// leads back to the menu's groups.
main_init* buildGunView(eng::Object* init1, eng::Object* initMenu, start_init& menu);

// One settings panel (the menu and the gun view each have one), inactive.
// Its camera-light button asks the menu controller; `checkMark` is its mark.
eng::Object* buildSettingsPanel(const std::string& name, eng::Object* parent, start_init* menu = nullptr,
                                eng::Ref<eng::Object>* checkMark = nullptr);

// The cross-promotion banners on the first-level menu and the mini-games
// panel, with their components on roots of their own.
void buildCrossPromotion(eng::Object* firstLevelMenu, eng::Object* miniGames);
// The download prompt as the content of a panel, which its "Not Now" and
// "Ok" buttons close.
void buildDownloadPrompt(eng::Object* panel);

// The paged icon scroller "Scroll snap" with its icons and buttons, in a panel.
void buildIconScroller(eng::Object* panel, glm::vec2 offset);
// The mini-games panel "MiniGames1" (inactive) and its controller.
void buildMiniGamesPanel(eng::Object* initMenu, start_init& menu);

enum class NativeCardPlace { Daily, Interstitial, WeaponsMenu, Elsewhere };
// A native-advertisement card in a panel, inactive.
NativeADUnit* buildNativeCard(const std::string& name, eng::Object* panel, glm::vec2 offset,
                              NativeCardPlace place);

}  // namespace content
