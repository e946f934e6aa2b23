/*
 * Checks the game state that lives across scenes and takes the host's answers. The first scene
 * creates its object, which must outlive the load of the second and win over the copy found there.
 * Host answers arrive as texts addressed to that object by name; they set static flags or are
 * passed on to the shooting range or the weapon carousel. A static unlock request decides which of
 * the two a finished video is for.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/testing/driver.h"
#include "range/level_manager_script.h"
#include "shell/game_mode_selection.h"
#include "shell/text_manager.h"

using namespace eng;

namespace {

// Scene 0 holds the state, as the loader does; scene 1 brings a copy of its own.
void twoScenes(Engine& e) {
  // The table has to be there before the scene loads, because the component reads it when it is
  // enabled.
  e.resources().addText("Languages/local_en", "msgid \"SIGN IN\"\nmsgstr \"Sign in\"\n\n");
  e.need<AudioModule>().addClip("click", 0.1);
  e.registerScene(0, "first", [] {
    Object* o = CreateObject("GameMode");
    o->AddComponent<AudioSource>();
    o->AddComponent<GameModeSelection>()->aclip = E().need<AudioModule>().clip("click");
  });
  e.registerScene(1, "second", [] { CreateObject("GameMode2")->AddComponent<GameModeSelection>(); });
}

struct GameMode : ::testing::Test {
  TestDriver d{twoScenes};
  void SetUp() override {
    d.load(0);
    d.frame();
  }
  // Delivers a text the way the host would, to the object called "GameMode", then steps a frame so
  // that its effects are in place.
  void answer(const std::string& op, const std::string& text) {
    d.answer("GameMode", op, text);
    d.frame();
  }
};

TEST_F(GameMode, TheStateSurvivesSceneLoadsAndACopyInALaterSceneRemovesItself) {
  GameModeSelection* first = GameModeSelection::Instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GameModeSelection::GameMode, 5);
  EXPECT_EQ(GameModeSelection::nextButtonAudio->name, "click");
  EXPECT_EQ(TextManager::GetText("SIGN IN"), "Sign in");  // its enable loads the English table
  // A mode other than the initial 5 shows that the state itself survived, not a fresh one with
  // default values.
  first->SetGameMode(3);
  d.engine().loadScene(1);
  d.frame();
  d.frame();
  EXPECT_EQ(GameModeSelection::Instance.get(), first);
  EXPECT_EQ(FindObjectsOfType<GameModeSelection>().size(), 1u);
  EXPECT_NE(d.find("GameMode"), nullptr);
  EXPECT_EQ(GameModeSelection::GameMode, 3);
}

// The comparison is exact, so a capital letter or a trailing space means no. The last row shows
// that the flag can rise again after falling, and both classes' flags must agree each time.
TEST_F(GameMode, TheRewardedVideoIsAvailableOnlyForExactlyIma) {
  for (auto [text, available] :
       {std::pair{"ima", true}, {"Ima", false}, {"", false}, {"ima ", false}, {"ima", true}}) {
    answer("IzAS_statusRewardVideo", text);
    EXPECT_EQ(GameModeSelection::imaRewardVideo, available) << text;
    EXPECT_EQ(LevelManagerScript::hasRewardVideo, available) << text;
  }
}

// Without an unlock request the video belongs to the range, with one to the carousel. Neither is
// loaded here, so the answer is logged, and the request is cleared all the same so that it can't
// attach to a later video.
TEST_F(GameMode, AVideoAnswerWithNothingToRewardLogsAndClearsTheUnlockRequest) {
  struct Case {
    const char* answer;
    bool unlockWeapon;
    const char* logged;
  };
  for (const Case& c : {Case{"IzAS_OdgledaoVideo", false, "No shooting range is loaded"},
                        Case{"IzAS_OdgledaoVideo", true, "No weapon carousel is loaded"},
                        Case{"onIncomplete", false, "No shooting range is loaded"}}) {
    Log::clear();
    GameModeSelection::unlockWeapon = c.unlockWeapon;
    answer(c.answer, "");
    EXPECT_FALSE(GameModeSelection::unlockWeapon) << c.answer;
    EXPECT_TRUE(d.logged(c.logged)) << c.answer;
  }
  Log::clear();
  // Abandoning an unlock video doesn't look for the carousel at all, hence no error, but the
  // request still ends.
  GameModeSelection::unlockWeapon = true;
  answer("onIncomplete", "");
  EXPECT_FALSE(GameModeSelection::unlockWeapon);
  EXPECT_EQ(d.errors(), 0u);  // an abandoned unlock video asks for nothing
}

TEST_F(GameMode, AWatchedOrAbandonedVideoOfTheRangeShowsItsAfterVideoPanel) {
  for (const char* op : {"IzAS_OdgledaoVideo", "onIncomplete"}) {
    Object* range = CreateObject("range");
    Object* panel = CreateObject("afterRewardVideo", range);
    // The panel starts hidden, so finding it active proves that the answer opened it.
    panel->SetActive(false);
    range->AddComponent<LevelManagerScript>()->afterRewardVideo = panel;
    answer(op, "");
    EXPECT_TRUE(panel->activeSelf()) << op;
    EXPECT_EQ(d.errors(), 0u) << op;
    Destroy(range);
    // Lets the destroyed range go before the next round builds its own.
    d.frame();
  }
}

// The text "false" is recognised and logged with the number 2, like "true". Anything else, "TRUE"
// included, is logged with 3 and leaves the button off.
TEST_F(GameMode, TheCustomerServiceButtonIsOnOnlyForExactlyTrue) {
  struct Case {
    const char* text;
    bool on;
    const char* second;
  };
  for (const Case& c : {Case{"true", true, "2 turnOn true"}, Case{"TRUE", false, "3 turnOn TRUE"},
                        Case{"false", false, "2 turnOn false"}, Case{"x", false, "3 turnOn x"}}) {
    Log::clear();
    answer("TurnOnCS", c.text);
    EXPECT_EQ(GameModeSelection::CSbuttonOn, c.on) << c.text;
    EXPECT_TRUE(d.logged(std::string("1 turnOn ") + c.text)) << c.text;
    EXPECT_TRUE(d.logged(c.second)) << c.text;
  }
}

TEST_F(GameMode, TheNextButtonClickPlaysOnTheStatesOwnSource) {
  GameModeSelection::Instance->PlayBackAudio();
  const auto& record = d.engine().need<AudioModule>().record();
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.back().clip, "click");
  EXPECT_EQ(record.back().object, "GameMode");
}

}  // namespace
