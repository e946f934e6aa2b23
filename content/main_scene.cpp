// Scene 1 "main": the main menu and the gun view as root groups, one of
// which is active at a time.
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/camera.h"
#include "engine/renderer.h"
#include "services/host_names.h"
#include "services/leader_board.h"
#include "shell/debug_console.h"
#include "shell/device_camera.h"
#include "shell/init_script_global_var.h"
#include "shell/main_init.h"
#include "shell/mirror.h"
#include "shell/panel_main_menu2.h"
#include "shell/start_init.h"

namespace content {

namespace {

void buildCamera() {
  eng::Object* camera = eng::CreateObject("Main Camera");
  camera->setTag("MainCamera");
  camera->setPosition({0, 0, -10});
  camera->AddComponent<eng::Camera>()->orthographicSize = 5;
  camera->AddComponent<mirror>();
  // Child 0: the gun view's background picture, none until the view sets one.
  eng::Object* background = eng::CreateObject("Background", camera);
  background->setLocalPosition({0, 0, 20});
  background->AddComponent<eng::SpriteRenderer>()->setSortingOrder(-100);
}

}  // namespace

void buildMainScene() {
  buildCamera();
  // Never switched off, so that its total of shots is loaded once per scene.
  auto* globals =
      eng::CreateObject(host_object::_initScript_globalVar)->AddComponent<_initScript_globalVar>();
  // Before the menu's controller, so that the sign-in state is read before
  // the menu's first show submits the shot total.
  auto* board = eng::CreateObject(host_object::LeaderBoard)->AddComponent<LeaderBoard>();
  // The device kind, decided half a second after the menu loads.
  eng::CreateObject("Device")->AddComponent<orient>();
  eng::CreateObject("DebugConsole")->AddComponent<UIDebugScript>();
  // The menu's first group carries its controller: the carousel sends it
  // "destroyIkon" and switches it with the gun view.
  eng::Object* init1 = eng::CreateObject(host_object::start_init);
  eng::Object* menu = ui::canvas("InitMenu");
  start_init* controller = buildMainMenu(init1, menu, *globals, *board);
  main_init* view = buildGunView(init1, menu, *controller);
  // The carousel switches the four groups when a weapon is chosen.
  auto* carousel = controller->PanelMenu2->GetComponent<Panel_Main_Menu2>();
  carousel->Init1 = init1;
  carousel->InitMenu = menu;
  carousel->InitMain = view->InitMain;
  carousel->InitMenuMain = view->InitMenuMain;
}

}  // namespace content
