// Scene 0: the loading screen, and the objects that live for the whole
// process (the game-mode state), made here because this scene loads once.
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "services/ads.h"
#include "services/host_names.h"
#include "shell/game_mode_selection.h"
#include "shell/level_async_loading.h"

namespace content {

namespace {

// The audio source goes on before GameModeSelection, so it is already on the object when that
// component is attached.
void buildGameModeState() {
  eng::Object* o = eng::CreateObject(host_object::GameModeSelection);
  o->AddComponent<eng::AudioSource>();
  auto* mode = o->AddComponent<GameModeSelection>();
  mode->aclip = eng::E().need<eng::AudioModule>().clip("btn_next_click");
}

}  // namespace

void buildLoaderScene() {
  eng::Object* camera = eng::CreateObject("Main Camera");
  camera->setTag("MainCamera");
  camera->setPosition({0, 0, -10});
  camera->AddComponent<eng::Camera>();

  eng::Object* root = ui::canvas(host_object::LevelAsyncLoading);
  auto* loader = root->AddComponent<LevelAsyncLoading>();
  ui::panel("LoadingFrame", root, {0, -300}, {1204, 44}, ui::palette::panel);
  // Made after the frame at the same centre and 4 units smaller each way, so the frame shows as a
  // rim 2 units wide.
  eng::Object* bar = ui::panel("LoadingBar", root, {0, -300}, {1200, 40}, ui::palette::bar);
  auto* fill = bar->GetComponent<eng::Image>();
  // The bar starts empty; the loader gets this same image as its progress display.
  fill->setFillAmount(0);
  loader->loadingProgress = fill;
  loader->LoadingGO = ui::label("Loading", root, {0, -240}, {600, 50}, "LOADING...", 32)->object();
  auto* next = ui::button("ContinueBtn", root, {0, -400}, {360, 90}, ui::palette::button, "CONTINUE");
  // The handler is bound by name, so renaming it in LevelAsyncLoading means changing this string
  // too.
  next->onClick.bind(loader, "nastaviContinueIzAS", std::string());
  loader->ContinueBtn = next->object();

  // This object and the Ads one are made without a parent, so neither hangs on the loading canvas.
  buildGameModeState();
  eng::CreateObject(host_object::Ads)->AddComponent<Ads>();
}

}  // namespace content
