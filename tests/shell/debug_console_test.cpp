/*
 * Checks the on-screen log console and the switch for tips. Log messages reach the console through
 * a subscription that follows its object being switched on and off, and land in a static queue of
 * limited length. Its buttons are drawn anew each frame, so a press shows its effect in the calls
 * of the next frame.
 */
#include <gtest/gtest.h>

#include "engine/gui.h"
#include "engine/testing/driver.h"
#include "engine/ui_controls.h"
#include "shell/debug_console.h"

using namespace eng;

namespace {

struct Console : ::testing::Test {
  TestDriver d{[](Engine& e) {
    e.registerScene(1, "main", [] { CreateObject("console")->AddComponent<UIDebugScript>(); });
  }};
  UIDebugScript* console = nullptr;
  void SetUp() override {
    d.load(1);
    console = d.require("console").GetComponent<UIDebugScript>();
  }
};

// Of 31 messages the first is dropped, leaving 2 to 31. The exception then adds two entries, its
// message and its trace, which pushes out 2 and 3 and leaves message 4 in front.
TEST_F(Console, KeepsTheLast30EntriesAndAnExceptionCountsTwice) {
  for (int i = 1; i <= 31; ++i) Log::info("message " + std::to_string(i));
  ASSERT_EQ(UIDebugScript::myLogQueue.size(), 30u);
  EXPECT_EQ(UIDebugScript::myLogQueue.front(), "\n [Log] : message 2");
  EXPECT_EQ(UIDebugScript::myLogQueue.back(), "\n [Log] : message 31");
  Log::exception("broken", "at the trigger");
  EXPECT_EQ(UIDebugScript::myLogQueue.size(), 30u);
  EXPECT_EQ(UIDebugScript::myLogQueue.front(), "\n [Log] : message 4");
  EXPECT_EQ(UIDebugScript::myLogQueue.back(), "\nat the trigger");
  EXPECT_EQ(console->output, "broken");
}

TEST_F(Console, SwitchedOffAndOnItListensOnce) {
  d.require("console").SetActive(false);
  Log::info("while off");
  // The object is switched off here, so it is reached through the scene's roots instead of by
  // name.
  d.engine().activeScene()->roots().front()->SetActive(true);
  Log::info("once");
  // A second subscription left over from the switching would put the same message in the queue
  // twice.
  size_t seen = 0;
  for (const auto& e : UIDebugScript::myLogQueue) seen += e == "\n [Log] : once";
  EXPECT_EQ(seen, 1u);
  EXPECT_EQ(UIDebugScript::myLogQueue.back(), "\n [Log] : once");
  for (const auto& e : UIDebugScript::myLogQueue) EXPECT_NE(e, "\n [Log] : while off");
}

TEST_F(Console, StartsHiddenBehindItsShowButton) {
  d.frame();
  auto& gui = d.engine().need<GuiModule>();
  ASSERT_EQ(gui.calls().size(), 1u);
  EXPECT_EQ(gui.calls()[0].text, "Show");
  EXPECT_EQ(gui.calls()[0].rect.x, 960);
  ASSERT_TRUE(d.pressGuiButton("Show"));
  d.frame();
  // Opened, the console draws two things: the button, now reading "Hide", and the text of the log.
  ASSERT_EQ(gui.calls().size(), 2u);
  EXPECT_EQ(gui.calls()[0].text, "Hide");
  EXPECT_EQ(gui.calls()[1].rect.width, 640);
  EXPECT_EQ(gui.calls()[1].text.back(), ' ');
}

TEST(TipsSwitch, TheSwitchFollowsTheToggleWhateverItsFirstState) {
  for (bool startsOn : {false, true}) {
    TestDriver d{[startsOn](Engine& e) {
      e.registerScene(1, "main", [startsOn] {
        Object* o = CreateObject("ShowTips");
        auto* toggle = o->AddComponent<Toggle>(startsOn);
        toggle->onValueChanged.bind(o->AddComponent<showTips>(), "tipsOffOn");
      });
    }};
    // The field is static and the previous round leaves it false; set to true, it lets the check
    // after the first frame prove something.
    showTips::tipsOn = true;
    d.load(1);
    d.frame();
    EXPECT_FALSE(showTips::tipsOn);
    // A little over a second later the toggle itself has been turned off as well, including the
    // one that started on.
    d.seconds(1.05);
    auto& toggle = d.require("ShowTips").RequireComponent<Toggle>();
    EXPECT_FALSE(toggle.isOn()) << startsOn;
    EXPECT_FALSE(showTips::tipsOn) << startsOn;  // in step with what the toggle shows
    toggle.setIsOn(true);
    EXPECT_TRUE(showTips::tipsOn);
    toggle.setIsOn(false);
    EXPECT_FALSE(showTips::tipsOn);
  }
}

}  // namespace
