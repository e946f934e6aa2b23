/*
 * Starts loading "main" with its activation held back and moves the bar by frames, not by real
 * progress. Once the bar is full, zoviAS swaps the loading object for the Continue button, and
 * nastaviContinueIzAS lets the scene in.
 */
#include "shell/level_async_loading.h"

#include "engine/input.h"

namespace {
constexpr float kFull = 99.6f;
constexpr float kStep = 0.4f;
}  // namespace

void LevelAsyncLoading::Awake() {
  if (!eng::IsEditor()) eng::requestOrientation(eng::Orientation::LandscapeLeft);
}

void LevelAsyncLoading::Start() {
  async = eng::E().loadSceneAsync("main");
  if (async) async->allowSceneActivation = continueAsked_;
  counter = 1;
  if (eng::Image* bar = loadingProgress.get()) bar->gameObject().SetActive(true);
  if (eng::Object* c = ContinueBtn.get()) c->SetActive(false);
  if (eng::Object* l = LoadingGO.get()) l->SetActive(true);
}

void LevelAsyncLoading::Update() {
  // From 1 in steps of 0.4 the bar passes 99.6 after 247 updates; AdOk then makes the switch to
  // Continue happen once.
  if (counter < kFull) {
    counter += kStep;
    if (eng::Image* bar = loadingProgress.get()) bar->setFillAmount(counter / 100.f);
  } else if (!AdOk) {
    AdOk = true;
    zoviAS();
  }
}

void LevelAsyncLoading::nastaviContinueIzAS(std::string) {
  if (eng::Object* c = ContinueBtn.get()) c->SetActive(false);
  if (async)
    async->allowSceneActivation = true;
  else
    continueAsked_ = true;  // honoured when the load begins
}

void LevelAsyncLoading::zoviAS() {
  if (eng::Object* l = LoadingGO.get()) l->SetActive(false);
  if (eng::Object* c = ContinueBtn.get()) c->SetActive(true);
}

void LevelAsyncLoading::ShowBanner() {
  eng::Log::info("ShowBanner");
  eng::HostBridge::call("ShowBanner", "");
}
