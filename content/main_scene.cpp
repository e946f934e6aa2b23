// Scene 1 "main": the main menu and the gun view as root groups, one of
// which is active at a time.
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/camera.h"
#include "engine/renderer.h"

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
  eng::CreateObject("Init1");
  eng::Object* menu = ui::canvas("InitMenu");
  buildSettingsPanel("PanelSettings", menu);
}

}  // namespace content
