/*
 * Plays the host's side of the advertisement services: answers are sent by object and method name,
 * and the tests look at the flags, rewards, panels and stored values that result. The usual path
 * is to build a scene, load it, send an answer with d.answer and run a frame before checking. The
 * flags of Ads and AdManager are static, so a test can set them without an instance and has to
 * bring them to a known value first. Calls going out are read from the recording host, and cases
 * whose target is not loaded are recognised by their log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/driver.h"
#include "range/level_manager_script.h"
#include "services/ad_manager.h"
#include "services/ads.h"
#include "services/host_names.h"
#include "services_kit.h"
#include "shell/game_mode_selection.h"

using namespace eng;

namespace {

// Stands in for the menu's weapon carousel: the facade knows it only by its
// class name and the operation "Unlock".
class Panel_Main_Menu2 : public Component {
  ENG_COMPONENT(Panel_Main_Menu2)
 public:
  // Static, so the count outlives the scene that held the component; the reward test sets it back
  // to 0 for each case.
  static inline int unlocks = 0;
  void Unlock() { ++unlocks; }
  // The table ties the name "Unlock" to the method, which is how a caller that doesn't know this
  // class can reach it.
  static OpTable MakeOps() { return {{"Unlock", &Panel_Main_Menu2::Unlock}}; }
};

// The object must bear the name host_object::Ads, because answers are addressed to that name.
void adsObject() { CreateObject(host_object::Ads)->AddComponent<Ads>(); }

size_t haveWW(TestDriver& d) { return d.host().count(host_method::HaveWW); }

// About 25 s pass in all, which gives polls at 0, 10 and 20 s. On scaled time the same span would
// be 12.5 s and give two polls, and a second copy that stayed alive would add polls of its own.
TEST(Ads, OneInstanceSurvivesLoadsAndPollsInRealTimeWhateverTheTimeScale) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "loader", adsObject);
    e.registerScene(1, "main", adsObject);
  });
  d.load(0);
  Time::setTimeScale(0.5);
  d.frame();
  EXPECT_EQ(haveWW(d), 1u);  // at the first frame
  d.seconds(5);
  Ads* first = Ads::instance.get();
  d.load(1);  // brings a second copy, which removes itself
  // No frame runs between the load and this answer, so it arrives while the second copy has only
  // just been created.
  d.answer(host_object::Ads, host_answer::SetVideoTrue);
  d.frame();
  EXPECT_TRUE(Ads::IHaveWW) << "an answer right after the load reaches the survivor";
  d.seconds(20);
  EXPECT_EQ(haveWW(d), 3u);  // at 0, 10 and 20 s of real time
  EXPECT_EQ(FindObjectsOfType<Ads>().size(), 1u);
  EXPECT_EQ(Ads::instance.get(), first);
  EXPECT_EQ(d.errors(), 0u);
}

// Asking the host lowers IHaveWW until a new answer comes. Showing a video lowers VideoEnded too,
// so the end of an earlier video can't count for the new one.
TEST(Ads, AReadyVideoIsGoodUntilTheNextQuestionOrUntilAVideoIsShown) {
  TestDriver d(kit::scene(adsObject));
  d.load(0);
  d.frame();
  d.answer(host_object::Ads, host_answer::SetVideoTrue, "ignored");
  d.frame();
  EXPECT_TRUE(Ads::IHaveWW);
  d.seconds(10);  // the next poll asks again
  EXPECT_EQ(haveWW(d), 2u);
  EXPECT_FALSE(Ads::IHaveWW);

  d.answer(host_object::Ads, host_answer::SetVideoTrue);
  d.frame();
  Ads::VideoEnded = true;
  Ads::ShowVideo("");
  EXPECT_FALSE(Ads::IHaveWW);
  EXPECT_FALSE(Ads::VideoEnded);
}

// No scene is loaded and no instance exists here. The static methods still lower their flags,
// while the host's call list stays empty.
TEST(Ads, FlagsChangeInTheEditorToo) {
  TestDriver d;
  d.engine().setEditor(true);
  Ads::IHaveWW = true;
  Ads::HaveWW();
  EXPECT_FALSE(Ads::IHaveWW);
  Ads::IHaveWW = Ads::VideoEnded = true;
  Ads::ShowVideo("");
  EXPECT_FALSE(Ads::IHaveWW);
  EXPECT_FALSE(Ads::VideoEnded);
  AdManager::isVideoAvailable = AdManager::didFinishWatchingVideo = true;
  AdManager::ShowRewardVideo();
  EXPECT_FALSE(AdManager::isVideoAvailable);
  EXPECT_FALSE(AdManager::didFinishWatchingVideo);
  EXPECT_TRUE(d.host().calls().empty());
}

TEST(AdManager, AnswersSetItsFlagsAndItsOwnQuestionTouchesNone) {
  TestDriver d(kit::scene([] { CreateObject(host_object::AdManager)->AddComponent<AdManager>(); }));
  d.load(0);
  AdManager::CheckIfVideoAvailable();
  EXPECT_FALSE(AdManager::isVideoAvailable);
  d.answer(host_object::AdManager, host_answer::IzAS_statusRewardVideo, "ima");
  d.frame();
  EXPECT_TRUE(AdManager::isVideoAvailable);
  // Either answer marks the video as watched. ShowRewardVideo lowers the flag at the start of each
  // round, so the second answer has to raise it by itself.
  for (const char* answer : {host_answer::VideoEndedGood, host_answer::IzAS_OdgledaoVideo}) {
    SCOPED_TRACE(answer);
    AdManager::ShowRewardVideo();
    EXPECT_FALSE(AdManager::didFinishWatchingVideo);
    d.answer(host_object::AdManager, answer, "");
    d.frame();
    EXPECT_TRUE(AdManager::didFinishWatchingVideo);
  }
  EXPECT_EQ(d.errors(), 0u);
}

// The reward of a watched video, by who asked for it and what is loaded.
struct RewardCase {
  const char* what;
  // The first flag is the request; the other two say which receivers are put in the scene.
  bool unlockWeapon, carousel, range;
  int unlocks;
  // Checked just for the rows with a range, since the others have no panel to look at.
  bool panelShown;
  const char* logged;
};

// The request flag alone picks the receiver. In the second row a range is loaded but the weapon
// was asked for, so its panel stays hidden and the missing carousel is logged. In the third both
// are loaded and the range gets the reward.
TEST(Ads, AWatchedVideoRewardsTheCarouselOrTheRangeAndAlwaysClearsTheRequestAndReports) {
  const RewardCase cases[] = {
      {"carousel asked", true, true, false, 1, false, "unlockWeapon  je  :  True"},
      {"carousel asked, carousel gone", true, false, true, 0, false, "no weapon carousel is loaded"},
      {"range asked", false, true, true, 0, true, "unlockWeapon  je  :  False"},
      {"range asked, no range", false, true, false, 0, false, "no shooting range is loaded"},
      {"carousel asked, nothing loaded", true, false, false, 0, false, "no weapon carousel is loaded"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDriver d(kit::scene([&] {
      adsObject();
      if (c.carousel) CreateObject("PanelMenu2")->AddComponent<Panel_Main_Menu2>();
      if (c.range) {
        Object* panel = CreateObject("afterRewardVideo");
        // Hidden at the start, so a visible panel at the end can only come from the reward.
        panel->SetActive(false);
        CreateObject("LevelManager")->AddComponent<LevelManagerScript>()->afterRewardVideo = panel;
      }
    }));
    d.load(0);
    d.frame();
    Panel_Main_Menu2::unlocks = 0;
    GameModeSelection::unlockWeapon = c.unlockWeapon;
    // Raised beforehand, so that finding it false below shows the answer lowered it.
    Ads::IHaveWW = true;
    d.answer(host_object::Ads, host_answer::VideoEndedGood, "x");
    d.frame();

    EXPECT_EQ(Panel_Main_Menu2::unlocks, c.unlocks);
    if (c.range) {
      Object* panel = LevelManagerScript::Instance->afterRewardVideo.get();
      EXPECT_EQ(panel->activeSelf(), c.panelShown);
    }
    EXPECT_TRUE(d.logged("gore afterRewardVideo  je  :  x"));
    EXPECT_TRUE(d.logged(c.logged));
    EXPECT_FALSE(GameModeSelection::unlockWeapon);
    EXPECT_FALSE(Ads::IHaveWW);
    EXPECT_TRUE(Ads::VideoEnded);
    // The whole list is compared, which also proves that a single report went out, made of "Video:
    // " and the answer's text.
    EXPECT_EQ(d.host().callsOf(host_method::FlurryCall),
              (std::vector<RecordingHost::Call>{{"FlurryCall", "Video: x"}}));
    EXPECT_EQ(d.errors(), 0u);
  }
}

// The Ads object lives on through the loads while the level manager goes with its scene. Instance
// must then test as false, or the reward would reach for a panel that no longer exists.
TEST(Ads, AWatchedVideoAfterTheRangeWasLeftFindsNoRange) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "main", adsObject);
    e.registerScene(2, "5.Precision", [] {
      CreateObject("LevelManager")->AddComponent<LevelManagerScript>()->afterRewardVideo =
          CreateObject("afterRewardVideo");
    });
  });
  d.load(0);
  d.load(2);
  EXPECT_TRUE(LevelManagerScript::Instance);
  d.load(0);
  EXPECT_FALSE(LevelManagerScript::Instance);
  d.answer(host_object::Ads, host_answer::VideoEndedGood, "");
  d.frame();
  EXPECT_TRUE(d.logged("no shooting range is loaded"));
  EXPECT_EQ(d.host().count(host_method::FlurryCall), 1u);
  EXPECT_EQ(d.errors(), 0u);
}

TEST(Ads, NoExitAdvertisementOpensTheGamesOwnExitPanel) {
  TestDriver d(kit::scene([] {
    adsObject();
    Object* panel = CreateObject("PanelEXIT");
    panel->SetActive(false);
    kit::menuWithExitPanel(panel);
  }));
  d.load(0);
  Ads::ShowExitPanel();
  d.answer(host_object::Ads, host_answer::NoExitPanelAd, "none");
  d.frame();
  EXPECT_TRUE(start_init::Instance->PanelEXIT->activeSelf());

  // The same answer is sent again with the panel destroyed and a frame run in between; it must end
  // in a log line and not in an error.
  Destroy(start_init::Instance->PanelEXIT.get());
  d.frame();
  d.answer(host_object::Ads, host_answer::NoExitPanelAd);
  d.frame();
  EXPECT_TRUE(d.logged("the menu's exit panel is not loaded"));
  EXPECT_EQ(d.errors(), 0u);
}

TEST(Ads, TheReportedLanguageIsStoredAndSavedUnlessThePlayerChoseOne) {
  for (int chose : {0, 1}) {
    SCOPED_TRACE(chose);
    TestDriver d(kit::scene(adsObject));
    d.load(0);
    // Set after the load and before the answer, so the player's choice has to be looked up when
    // the language arrives. With 1 the answer "de" is dropped and the fallback "none" is read
    // back.
    d.store().setInt("IsSelectLang", chose);
    d.answer(host_object::Ads, host_answer::SetLanguage, "de");
    d.frame();
    EXPECT_EQ(d.store().getString("Language", "none"), chose ? "none" : "de");
    // The persisted copy is checked as well, because a value that is set but not saved would be
    // lost at the next start.
    EXPECT_EQ(d.store().persisted().count("Language"), chose ? 0u : 1u);
  }
}

}  // namespace
