// The loader scene: loads "main" in the background with its activation held
// back, fills the progress bar at a fixed rate whatever the load does, then
// shows Continue. "main" becomes the scene on Continue or the host's continue.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui_graphics.h"

class LevelAsyncLoading : public eng::Component {
  ENG_COMPONENT(LevelAsyncLoading)
 public:
  std::shared_ptr<eng::AsyncLoad> async;
  eng::Ref<eng::Image> loadingProgress;
  eng::Ref<eng::Object> ContinueBtn;
  eng::Ref<eng::Object> LoadingGO;
  float counter = 0;  // the bar in percent, single precision as the bar was tuned
  bool AdOk = false;

  void nastaviContinueIzAS(std::string);
  void zoviAS();
  void ShowBanner();

  void Awake() override;
  void Start() override;
  void Update() override;

  static eng::OpTable MakeOps() {
    return {{"nastaviContinueIzAS", &LevelAsyncLoading::nastaviContinueIzAS},
            {"zoviAS", &LevelAsyncLoading::zoviAS},
            {"ShowBanner", &LevelAsyncLoading::ShowBanner}};
  }

 private:
  bool continueAsked_ = false;  // a continue that came before the load began
};
