#include <gtest/gtest.h>

#include "ui_kit.h"

using namespace eng;
using kit::take;
using V = std::vector<std::string>;

namespace {

// An element that notes its events.
Object* probe(const std::string& name, Object* parent, glm::vec2 offset, glm::vec2 size) {
  Object* o = kit::element(name, parent, offset, size);
  o->AddComponent<kit::EventProbe>();
  return o;
}

void tap(TestDriver& d, glm::vec2 at, int pointer = 0) {
  d.press(at, pointer);
  d.frame();
  d.release(pointer);
  d.frame();
}

V tapped(const std::string& name) {
  return {name + ":enter", name + ":down", name + ":up", name + ":click", name + ":exit"};
}

struct Ui : ::testing::Test {
  TestDriver d = kit::emptyScene();
  Object* root = nullptr;
  void SetUp() override {
    kit::start(d);
    root = kit::canvas();
  }
  void tap(glm::vec2 at, int pointer = 0) { ::tap(d, at, pointer); }
};

TEST_F(Ui, ATapGoesEnterDownUpClickExit) {
  probe("ok", root, {0, 0}, {100, 40});
  tap({400, 250});
  EXPECT_EQ(take(), tapped("ok"));
}

TEST_F(Ui, UpGoesToWhatGotTheDownAndAClickNeedsTheReleaseOverIt) {
  probe("a", root, {-100, 0}, {100, 40});
  probe("b", root, {100, 0}, {100, 40});
  d.press({300, 250});
  d.frame();
  d.move({500, 250});
  d.frame();
  d.release();
  d.frame();
  EXPECT_EQ(take(), (V{"a:enter", "a:down", "a:exit", "b:enter", "a:drag begin", "a:drag 200", "a:up",
                       "a:drag end", "b:exit"}));  // no click
}

TEST(UiHits, TheTopmostElementTakesThePointer) {
  struct Case {
    const char* what;
    std::function<void(Object* root)> build;
    const char* taker;
  };
  std::vector<Case> cases = {
      {"the later sibling",
       [](Object* r) {
         probe("under", r, {0, 0}, {100, 100});
         probe("over", r, {0, 0}, {50, 50});
       },
       "over"},
      {"a child over its parent",
       [](Object* r) {
         probe("child", probe("parent", r, {0, 0}, {100, 100}), {0, 0}, {50, 50});
       },
       "child"},
      {"a canvas of higher order",
       [](Object* r) {
         probe("front", kit::canvas("front canvas", 5), {0, 0}, {50, 50});
         probe("back", r, {0, 0}, {100, 100});
       },
       "front"},
      {"of equal orders the later canvas",
       [](Object* r) {
         probe("first", r, {0, 0}, {50, 50});
         probe("second", kit::canvas("second canvas"), {0, 0}, {100, 100});
       },
       "second"},
      {"a hidden panel is not in the way",
       [](Object* r) {
         probe("behind", r, {0, 0}, {100, 100});
         probe("hidden", r, {0, 0}, {100, 100})->SetActive(false);
       },
       "behind"},
      {"a control hidden with its panel is not clickable",
       [](Object* r) {
         probe("behind", r, {0, 0}, {100, 100});
         Object* panel = CreateObject("panel", r);
         panel->AddComponent<RectTransform>();
         probe("inside", panel, {0, 0}, {100, 100});
         panel->SetActive(false);
       },
       "behind"},
      {"what is no raycast target lets it through",
       [](Object* r) {
         probe("behind", r, {0, 0}, {100, 100});
         probe("glass", r, {0, 0}, {100, 100})->GetComponent<Image>()->raycastTarget = false;
       },
       "behind"},
      {"a scroll view's content outside the view, where it is not drawn, lets it through",
       [](Object* r) {
         probe("behind", r, {0, 0}, {100, 100});
         Object* view = kit::element("view", r, {300, 0}, {100, 100});
         view->AddComponent<ScrollRect>();
         probe("page", view, {-300, 0}, {100, 100});
       },
       "behind"},
      {"an overlay without handlers blocks it",
       [](Object* r) {
         probe("button", r, {0, 0}, {100, 100});
         kit::element("lock", r, {0, 0}, {100, 100});
       },
       nullptr},
  };
  for (const Case& c : cases) {
    auto d = kit::emptyScene();
    kit::start(d);
    c.build(kit::canvas());
    tap(d, {400, 250});
    EXPECT_EQ(take(), c.taker ? tapped(c.taker) : V{}) << c.what;
  }
}

TEST_F(Ui, AClickOnALabelGoesToTheButtonItLabels) {
  Object* button = probe("play", root, {0, 0}, {200, 60});
  CreateObject("label", button)->AddComponent<RectTransform>()->gameObject().AddComponent<Text>("Play");
  tap({400, 250});
  EXPECT_EQ(take(), tapped("play"));
}

TEST_F(Ui, ADragBeginsPastTheThresholdAndCarriesThePointersDelta) {
  probe("pad", root, {0, 0}, {400, 400});
  d.press({400, 250});
  d.frame();
  d.move({405, 250});  // under the threshold
  d.frame();
  d.move({420, 250});
  d.frame();
  d.move({450, 250});
  d.frame();
  d.release();
  d.frame();
  EXPECT_EQ(take(), (V{"pad:enter", "pad:down", "pad:drag begin", "pad:drag 15", "pad:drag 30", "pad:up",
                       "pad:click", "pad:drag end", "pad:exit"}));
}

TEST_F(Ui, AScrollViewMovesItsContentWithTheFingerAndAButtonOnItIsNotClicked) {
  Object* view = kit::element("view", root, {0, 0}, {400, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  Object* content = kit::element("content", view, {0, 0}, {1200, 200});
  scroll->content = content->GetComponent<RectTransform>();
  scroll->vertical = false;
  auto* button = kit::element("page button", content, {0, 0}, {100, 100})->AddComponent<Button>();
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  d.drag({{400, 250}, {300, 280}}, 4);
  EXPECT_EQ(content->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-100, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(scroll->velocity, glm::vec2(0.f));  // no inertia of its own
  d.frames(3);
  EXPECT_EQ(content->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-100, 0));
}

TEST_F(Ui, EveryPointerWorksTheUi) {
  probe("left", root, {-200, 0}, {100, 100});
  probe("right", root, {200, 0}, {100, 100});
  d.press({200, 250}, 1);
  d.frame();
  take();
  tap({600, 250}, 2);
  EXPECT_EQ(take(), tapped("right"));
}

TEST_F(Ui, TheUiDoesNotTakeTheTouchFromTheColliderUnderIt) {
  kit::mainCamera();
  kit::part("trigger", {0, 0, 0});
  probe("tool button", root, {0, 0}, {100, 100});
  tap({400, 250});
  EXPECT_EQ(take(), (V{"tool button:enter", "tool button:down", "trigger:enter", "trigger:down",
                       "trigger:over", "tool button:up", "tool button:click", "tool button:exit",
                       "trigger:up", "trigger:button", "trigger:exit"}));
}

}  // namespace
