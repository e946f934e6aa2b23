#include <gtest/gtest.h>

#include "engine/gui.h"
#include "touch_kit.h"

using namespace eng;

namespace {

// A console: a Show/Hide button and, when shown, a text area over the left third.
struct Console : Component {
  ENG_COMPONENT(Console)
 public:
  bool hidden = true;
  void OnGUI() override {
    float w = static_cast<float>(E().screen().width), h = static_cast<float>(E().screen().height);
    if (Gui::button({w / 2, 25, 80, 20}, hidden ? "Show" : "Hide")) hidden = !hidden;
    if (!hidden) Gui::textArea({0, 0, w / 3, h}, "log ");
  }
};

struct GuiPass : ::testing::Test {
  TestDriver d = kit::emptyScene();
  Console* console = nullptr;
  void SetUp() override {
    kit::start(d);  // 800 x 500
    console = CreateObject("console")->AddComponent<Console>();
    d.frame();
  }
  GuiModule& gui() { return d.engine().need<GuiModule>(); }
};

TEST_F(GuiPass, TheCallsOfTheLastPassAreRecorded) {
  ASSERT_EQ(gui().calls().size(), 1u);
  EXPECT_EQ(gui().calls()[0].text, "Show");
  EXPECT_EQ(gui().calls()[0].rect.x, 400.f);
  d.frame();
  EXPECT_EQ(gui().calls().size(), 1u);  // each pass anew
}

TEST_F(GuiPass, ATestPressesAButtonByItsLabel) {
  EXPECT_FALSE(d.pressGuiButton("Hide"));  // not drawn
  EXPECT_TRUE(console->hidden);
  EXPECT_TRUE(d.pressGuiButton("Show"));
  EXPECT_FALSE(console->hidden);
  d.frame();
  ASSERT_NE(gui().find("log "), nullptr);
  EXPECT_EQ(gui().find("log ")->rect.height, 500.f);
  EXPECT_FALSE(console->hidden);  // a press lasts one pass
}

TEST_F(GuiPass, APointerReleasedOverAButtonPressesItCountedFromTheTopLeft) {
  glm::vec2 onButton{440, 500 - 35};  // 10 pixels below the button's top edge at y = 25
  d.press(onButton);
  d.frame();
  EXPECT_TRUE(console->hidden);
  d.release();
  d.frame();
  EXPECT_FALSE(console->hidden);
  d.press({440, 35});  // the same place counted from the bottom misses it
  d.frame();
  d.release();
  d.frame();
  EXPECT_FALSE(console->hidden);
}

}  // namespace
