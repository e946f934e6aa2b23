// Scene 1 "main": the main menu and the gun view as root groups, one of
// which is active at a time.
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/camera.h"
#include "engine/renderer.h"
#include "services/host_names.h"
#include "shell/init_script_global_var.h"
#include "shell/main_init.h"

namespace content {

namespace {

void buildCamera() {
  eng::Object* camera = eng::CreateObject("Main Camera");
  camera->setTag("MainCamera");
  camera->setPosition({0, 0, -10});
  camera->AddComponent<eng::Camera>()->orthographicSize = 5;
  // Child 0: the gun view's background picture, none until the view sets one.
  eng::Object* background = eng::CreateObject("Background", camera);
  background->setLocalPosition({0, 0, 20});
  background->AddComponent<eng::SpriteRenderer>()->setSortingOrder(-100);
}

}  // namespace

void buildMainScene() {
  buildCamera();
  // Never switched off, so that its total of shots is loaded once per scene.
  eng::CreateObject(host_object::_initScript_globalVar)->AddComponent<_initScript_globalVar>();
  eng::Object* init1 = eng::CreateObject("Init1");
  eng::Object* menu = ui::canvas("InitMenu");
  buildSettingsPanel("PanelSettings", menu);
  buildGunView(init1, menu);
}

}  // namespace content
