/*
 * Runs the services against DesktopHost with the answers that addDesktopAnswers puts on it,
 * stepping a real Engine by hand. Each test loads a scene, makes a request such as a video or a
 * sign-in, and steps past the matching delay constant before it reads the static fields that the
 * answer changes. The log is static too, so SetUp clears it before the engine is built.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/engine.h"
#include "services/ad_manager.h"
#include "services/ads.h"
#include "services/desktop_answers.h"
#include "services/host_names.h"
#include "services/leader_board.h"
#include "services/native_ad_control.h"
#include "services_kit.h"

using namespace eng;

namespace {

// The game on a desktop: the desktop host with the friendly answers.
struct Desktop : ::testing::Test {
  DesktopHost* host = nullptr;
  std::unique_ptr<Engine> engine;
  // The process id keeps test processes that run side by side out of each other's folder.
  std::string dir =
      (std::filesystem::temp_directory_path() / ("armsim-desktop-" + std::to_string(::getpid()))).string();

  void SetUp() override {
    Log::clear();
    auto h = std::make_unique<DesktopHost>();
    // The pointer has to be taken before the move, which leaves h empty; the engine owns the host
    // from then on.
    host = h.get();
    services::addDesktopAnswers(*host);
    engine = std::make_unique<Engine>(std::move(h), std::make_unique<MemoryStore>());
    engine->setDataDir(dir);
    engine->registerScene(0, "main", [] {
      CreateObject(host_object::Ads)->AddComponent<Ads>();
      CreateObject(host_object::LeaderBoard)->AddComponent<LeaderBoard>();
      Object* exit = CreateObject("PanelEXIT");
      // Starts closed, so that finding it active later proves that ShowExitPanel opened it.
      exit->SetActive(false);
      kit::menuWithExitPanel(exit);
    });
    engine->loadSceneNow(0);
  }
  void TearDown() override {
    // The engine goes first, so that nothing it owns is still using the folder when it is deleted.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void run(double seconds) {
    // Whole frames only: 0.1 s is 6 steps, and a remainder shorter than a frame is dropped.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->step(1.0 / 60);
  }
};

TEST_F(Desktop, AVideoIsReadySoonAfterTheQuestionAndWatchedAShortWhileAfterItIsShown) {
  run(0.1);  // the first poll asks
  EXPECT_TRUE(Log::contains("host: HaveWW(\"\")"));
  EXPECT_FALSE(Ads::IHaveWW);
  run(services::kDesktopAnswerDelay + 0.1);
  EXPECT_TRUE(Ads::IHaveWW);

  Ads::ShowVideo("bonus");
  // Stops 0.2 s before the end of the video; the next run of 0.4 s passes the end by 0.2 s.
  run(services::kDesktopVideoLength - 0.2);
  EXPECT_FALSE(Ads::VideoEnded);
  run(0.4);
  EXPECT_TRUE(Ads::VideoEnded);
  EXPECT_TRUE(Log::contains("host: FlurryCall(\"Video: bonus\")"));
}

// The mini-games look for the answer half a second after they ask.
TEST_F(Desktop, AMiniGamesVideoIsWatchedBeforeTheGameLooks) {
  engine->registerScene(3, "mini-game",
                        [] { CreateObject(host_object::AdManager)->AddComponent<AdManager>(); });
  engine->loadSceneNow(3);
  AdManager::ShowRewardVideo();
  run(services::kDesktopMiniGameVideoLength + 0.1);
  EXPECT_TRUE(AdManager::didFinishWatchingVideo);
}

TEST_F(Desktop, NoNativeAdvertisementCameraGrantedSignInWorksAndTheOwnExitPanelOpens) {
  EXPECT_FALSE(NativeADControl::IsNativeAdLoaded());
  EXPECT_TRUE(HostBridge::callBool(host_method::HasCameraaPremission));

  LeaderBoard::LogIn();
  Ads::ShowExitPanel();
  run(services::kDesktopAnswerDelay + 0.1);
  EXPECT_TRUE(LeaderBoard::Login);
  EXPECT_EQ(engine->store().getString("PlayerName"), services::kDesktopPlayerName);
  EXPECT_TRUE(start_init::Instance->PanelEXIT->activeSelf());
  EXPECT_EQ(Log::count(LogType::Error) + Log::count(LogType::Exception), 0u);
}

}  // namespace
