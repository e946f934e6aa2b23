/*
 * Plays touches on a simulated 800 x 500 screen and compares which UI objects heard of them, and
 * in what order. probe() builds an image whose EventProbe writes "object:event" into a shared
 * journal, the driver moves the finger and steps frames, and take() hands over the notes and
 * empties the journal. Offsets count from the parent's centre, so an element at {0, 0} on the
 * canvas lies around the point (400, 250). The last two tests leave events aside and compare
 * hitAt(), which may keep its answer, with freshHitAt().
 */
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

// Press and release each get a frame of their own, so the UI sees the finger down before it sees
// it lifted.
void tap(TestDriver& d, glm::vec2 at, int pointer = 0) {
  d.press(at, pointer);
  d.frame();
  d.release(pointer);
  d.frame();
}

// The exit comes last because a lifted finger is no longer over anything.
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
  // The qualified name is needed: inside the fixture a plain tap would find this member, which
  // hides the free function.
  void tap(glm::vec2 at, int pointer = 0) { ::tap(d, at, pointer); }
};

TEST_F(Ui, ATapGoesEnterDownUpClickExit) {
  probe("ok", root, {0, 0}, {100, 40});
  tap({400, 250});
  EXPECT_EQ(take(), tapped("ok"));
}

// On the screen a spans x 250 to 350 and b 450 to 550. The finger goes from 300 to 500 in one
// frame, hence "drag 200", and b gets enter and exit but neither down nor up.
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
    // Null when no probe may hear of the tap; the journal must then be empty.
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
         // The inner probe() returns the parent, so the parent exists before the child is put on
         // it.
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
         // Both canvases have the default order 0, so the order of their making decides.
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
         // The panel has no image of its own. Only the panel is set inactive, so the control
         // inside has to be passed over on its parent's account.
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
         // The view spans x 650 to 750, but its page is centred 300 to the left, at x 350 to 450.
         // The tap at 400 is thus inside the page and outside the view that clips it.
         Object* view = kit::element("view", r, {300, 0}, {100, 100});
         view->AddComponent<ScrollRect>();
         probe("page", view, {-300, 0}, {100, 100});
       },
       "behind"},
      {"an overlay without handlers blocks it",
       [](Object* r) {
         probe("button", r, {0, 0}, {100, 100});
         // The lock has an image but no probe. It takes the hit, and since neither it nor the
         // canvas above it handles events, the tap ends there instead of falling through to its
         // sibling.
         kit::element("lock", r, {0, 0}, {100, 100});
       },
       nullptr},
  };
  for (const Case& c : cases) {
    // A new driver for each case, so that no element of the case before can take the tap.
    auto d = kit::emptyScene();
    kit::start(d);
    c.build(kit::canvas());
    tap(d, {400, 250});
    EXPECT_EQ(take(), c.taker ? tapped(c.taker) : V{}) << c.what;
  }
}

// The label has no handlers, so a touch on its text must be passed up to the parent. A sibling
// underneath would get nothing, as the lock in the table above shows.
TEST_F(Ui, AClickOnALabelGoesToTheButtonItLabels) {
  Object* button = probe("play", root, {0, 0}, {200, 60});
  CreateObject("label", button)->AddComponent<RectTransform>()->gameObject().AddComponent<Text>("Play");
  tap({400, 250});
  EXPECT_EQ(take(), tapped("play"));
}

// Deltas run from one frame's position to the next, not from the press: 405 to 420 gives 15 and
// 420 to 450 gives 30. The 5 pixels spent under the threshold are not made up for. The pad spans x
// 200 to 600, so the release is still over it and a click comes along with the drag's end.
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

// The finger goes 100 left and 30 up, and with vertical off only the 100 may reach the content.
// The button rides along to x 250 to 350, y 200 to 300, so the finger is still over it at (300,
// 280); it is the scrolling, not a release elsewhere, that has to keep the click away.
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
  // Frames after the release would show a content that drifts on.
  d.frames(3);
  EXPECT_EQ(content->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-100, 0));
}

TEST_F(Ui, EveryPointerWorksTheUi) {
  probe("left", root, {-200, 0}, {100, 100});
  probe("right", root, {200, 0}, {100, 100});
  d.press({200, 250}, 1);
  d.frame();
  // Drops the enter and down of the first finger, which stays on "left" for the rest of the test.
  // What follows must come from the second finger alone.
  take();
  tap({600, 250}, 2);
  EXPECT_EQ(take(), tapped("right"));
}

// The collider at the world's origin lies under the button, and both must hear of the touch.
// Within each of the two frames the UI's notes come before the collider's.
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

// The hit test keeps its last answer while the finger stays put and nothing
// under the canvases changes; after every kind of change a player can make
// happen it answers as a hit test made afresh.
TEST(UiHits, AKeptAnswerIsAFreshOneAfterEveryKindOfChange) {
  struct Scene {
    // Handles for the changes to work on. They are filled anew for each point, since a change may
    // destroy what they point to.
    Object *root, *panel, *a, *b, *plain, *view, *page, *front, *cover;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  };
  std::vector<Case> cases = {
      {"a panel hidden", [](Scene& s) { s.panel->SetActive(false); }},
      {"a hidden element shown", [](Scene& s) { s.cover->SetActive(true); }},
      {"an image taken off", [](Scene& s) { Destroy(s.a->GetComponent<Image>()); }},
      {"an element taken away", [](Scene& s) { Destroy(s.a); }},
      {"an image put on", [](Scene& s) { s.plain->AddComponent<Image>(); }},
      {"an image disabled", [](Scene& s) { s.b->GetComponent<Image>()->setEnabled(false); }},
      {"an image no longer a target", [](Scene& s) { s.a->GetComponent<Image>()->raycastTarget = false; }},
      {"a canvas put behind", [](Scene& s) { s.front->GetComponent<Canvas>()->sortingOrder = -1; }},
      {"a canvas disabled", [](Scene& s) { s.front->GetComponent<Canvas>()->setEnabled(false); }},
      {"an element moved",
       [](Scene& s) {
         s.a->RequireComponent<RectTransform>().setAnchoredPosition({150, 0});
       }},
      {"a panel moved",
       [](Scene& s) { s.panel->setLocalPosition(s.panel->localPosition() + glm::vec3(-120, 40, 0)); }},
      {"a panel turned",
       [](Scene& s) {
         s.panel->setLocalEulerAngles({0, 0, 90});
       }},
      {"a panel scaled",
       [](Scene& s) {
         // Shrinks the panel from 300 x 200 to 75 x 50 pixels with its children, so points near
         // its old edges fall through.
         s.panel->setLocalScale({0.25f, 0.25f, 1});
       }},
      {"the canvas moved",
       [](Scene& s) { s.root->setLocalPosition(s.root->localPosition() + glm::vec3(90, 0, 0)); }},
      {"an element resized",
       [](Scene& s) {
         s.b->RequireComponent<RectTransform>().setSize({20, 20});
       }},
      {"an element's pivot moved",
       [](Scene& s) {
         s.b->RequireComponent<RectTransform>().setPivot({0, 0});
       }},
      {"an element's anchors moved",
       [](Scene& s) {
         s.a->RequireComponent<RectTransform>().setAnchors({0, 0}, {0, 0});
       }},
      {"an element moved to another parent", [](Scene& s) { s.b->setParent(s.view, false); }},
      {"an element put first", [](Scene& s) { s.b->setSiblingIndex(0); }},
      {"an element made",
       [](Scene& s) {
         kit::element("new", s.root, {0, 0}, {500, 300});
       }},
      {"a scroll view's page moved",
       [](Scene& s) {
         s.page->RequireComponent<RectTransform>().setAnchoredPosition({-300, 0});
       }},
      {"the scroll view taken off", [](Scene& s) { Destroy(s.view->GetComponent<ScrollRect>()); }},
  };
  std::vector<glm::vec2> points;
  // Gives 15 x 9 = 135 points, x from 50 to 750 and y from 50 to 450.
  for (float x = 50; x < 800; x += 50)
    for (float y = 50; y < 500; y += 50) points.push_back({x, y});
  auto name = [](Object* o) { return o ? o->name() : std::string("nothing"); };
  for (const Case& c : cases) {
    bool moved = false;
    for (glm::vec2 p : points) {
      // The scene is built again for each point: a change can be made once only, and the answer
      // has to be kept for this very point before it is made.
      auto d = kit::emptyScene();
      kit::start(d);
      Scene s;
      s.root = kit::canvas();
      s.panel = kit::element("panel", s.root, {-100, 0}, {300, 200});
      s.a = kit::element("a", s.panel, {-50, 0}, {100, 100});
      s.b = kit::element("b", s.panel, {20, 20}, {120, 80});
      s.plain = CreateObject("plain", s.root);
      s.plain->AddComponent<RectTransform>()->setSize({200, 400});
      s.view = kit::element("view", s.root, {250, 0}, {100, 100});
      s.view->AddComponent<ScrollRect>();
      // The page spans x 600 to 900 but shows only within the view, x 600 to 700. At (750, 250) it
      // is therefore hit only once the ScrollRect is gone.
      s.page = kit::element("page", s.view, {100, 0}, {300, 100});
      s.front = kit::canvas("front canvas", 3);
      kit::element("badge", s.front, {-200, 50}, {80, 80});
      s.cover = kit::element("cover", s.root, {0, -100}, {400, 100});
      s.cover->SetActive(false);
      d.frame();
      UiModule& ui = d.engine().need<UiModule>();
      // The first call sets the kept answer; the second, with nothing changed in between, must
      // agree with it.
      Object* before = ui.hitAt(p);
      ASSERT_EQ(ui.hitAt(p), before);
      // The name is copied now because the change may destroy the object.
      std::string was = name(before);
      c.change(s);
      // Asked straight after the change and again a frame later, so that an effect that shows only
      // with the next frame is covered too.
      EXPECT_EQ(name(ui.hitAt(p)), name(ui.freshHitAt(p))) << c.what << " at " << p.x << ", " << p.y;
      d.frame();
      EXPECT_EQ(name(ui.hitAt(p)), name(ui.freshHitAt(p)))
          << c.what << ", a frame on, at " << p.x << ", " << p.y;
      moved = moved || name(ui.freshHitAt(p)) != was;
    }
    // A change that alters no answer at any point would let a stale answer pass unnoticed, so at
    // least one point must differ.
    EXPECT_TRUE(moved) << c.what << " changed no answer";
  }
}

TEST(UiHits, AKeptAnswerFollowsTheScreensSize) {
  auto d = kit::emptyScene();
  kit::start(d);
  Object* root = kit::canvas();
  kit::element("corner", root, {300, 150}, {200, 200});
  d.frame();
  UiModule& ui = d.engine().need<UiModule>();
  // Just inside the corner element, which spans x 600 to 800 and y 300 to 500. On the 1000 x 700
  // screen the centre moves to (500, 350) and the element to x 700 to 900, y 400 to 600, which
  // leaves this point over nothing.
  glm::vec2 p{610, 310};
  ASSERT_EQ(ui.hitAt(p)->name(), "corner");
  d.setScreen(1000, 700);
  d.frame();
  EXPECT_EQ(ui.hitAt(p), ui.freshHitAt(p));
  EXPECT_EQ(ui.hitAt(p), nullptr);
}
