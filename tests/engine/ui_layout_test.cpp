/*
 * Checks where a RectTransform puts its object on the 800 x 500 screen, and the fill and native
 * size of an Image. Tests set anchors, pivot, size and anchored position, then read back the
 * screen rectangle and the object's world position. Most reads come without a frame in between,
 * because a placement has to hold as soon as it is set.
 */
#include <gtest/gtest.h>

#include "ui_kit.h"

using namespace eng;

namespace {

void expectRect(const Rect& r, glm::vec2 min, glm::vec2 size, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3) << what;
  EXPECT_NEAR(r.min.y, min.y, 1e-3) << what;
  EXPECT_NEAR(r.size.x, size.x, 1e-3) << what;
  EXPECT_NEAR(r.size.y, size.y, 1e-3) << what;
}

TEST(RectTransform, AnchorsPivotAnchoredPositionAndSizePlaceTheObjectInPixels) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 min, size;  // on the screen
  };
  // The size is the box between the anchors plus sizeDelta, and the pivot lies at the anchored
  // offset from its place in that box. For the full-width strip the box is 800 x 0, so the size is
  // 800 x 40; the pivot {.5, 1} sits at (400, 500), which puts the lower left corner at (0, 460).
  std::vector<Case> cases = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {350, 225}, {100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {690, 440}, {100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10}, {780, 480}},
      {"bottom-centre anchors", {.5f, 0}, {.5f, 0}, {.5f, .5f}, {0, 120}, {200, 100}, {300, 70}, {200, 100}},
      {"a full-width strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 40}, {0, 460}, {800, 40}},
  };
  for (const Case& c : cases) {
    auto d = kit::emptyScene();
    kit::start(d);
    Object* o = CreateObject("e", kit::canvas());
    auto* rt = o->AddComponent<RectTransform>();
    rt->setAnchors(c.anchorMin, c.anchorMax);
    rt->setPivot(c.pivot);
    rt->setSizeDelta(c.sizeDelta);
    rt->setAnchoredPosition(c.anchored);
    expectRect(rt->screenRect(), c.min, c.size, c.what);
    // An object's position is that of its pivot, not of its centre: for the top-right case (690,
    // 440) + (100, 50) = (790, 490).
    glm::vec2 pivotAt = c.min + c.pivot * c.size;
    EXPECT_NEAR(o->position().x, pivotAt.x, 1e-3) << c.what;  // world units are pixels
    EXPECT_NEAR(o->position().y, pivotAt.y, 1e-3) << c.what;
    EXPECT_EQ(rt->anchoredPosition(), c.anchored) << c.what;
  }
}

TEST(RectTransform, APlacementIsThereAtOnceAlsoThroughParents) {
  auto d = kit::emptyScene();
  kit::start(d);
  Object* panel = kit::element("panel", kit::canvas(), {0, 0}, {400, 200});
  Object* fill = CreateObject("fill", panel);
  auto* frt = fill->AddComponent<RectTransform>();
  frt->setAnchors({0, 0}, {1, 1});
  frt->setSizeDelta({0, 0});
  Object* button = kit::element("button", panel, {0, 0}, {40, 20});
  auto* brt = button->GetComponent<RectTransform>();
  // Hangs the button on the panel's top-left corner, at (200, 350) while the panel is 400 x 200.
  brt->setAnchors({0, 1}, {0, 1});
  brt->setAnchoredPosition({30, -15});
  EXPECT_FLOAT_EQ(button->position().y, 350.f - 15.f);  // read right after the layout

  panel->GetComponent<RectTransform>()->setSize({600, 300});
  expectRect(frt->screenRect(), {100, 100}, {600, 300}, "stretched child follows");
  EXPECT_FLOAT_EQ(button->position().y, 400.f - 15.f);  // its anchor moved with the top edge
  EXPECT_EQ(brt->anchoredPosition(), glm::vec2(30, -15));

  panel->GetComponent<RectTransform>()->setScale({2, 2, 1});
  // The panel's 600 x 300 doubles to 1200 x 600 around its centre (400, 250), so the corner goes
  // to (-200, -50).
  expectRect(frt->screenRect(), {-200, -50}, {1200, 600}, "the parent's scale");
  EXPECT_FLOAT_EQ(brt->width(), 40.f);  // its own size is unscaled

  button->setLocalPosition({0, 0, 0});  // moved directly: the anchored position follows
  // The button now sits on the panel's pivot, its centre. The top-left anchor is 300 left of it
  // and 150 above in the panel's own units, so the parent's scale of 2 does not enter.
  EXPECT_EQ(brt->anchoredPosition(), glm::vec2(300, -150));
}

TEST(RectTransform, AChangeOfScreenSizeLaysTheCanvasOutAgain) {
  auto d = kit::emptyScene();
  kit::start(d);
  Object* strip = CreateObject("strip", kit::canvas());
  auto* rt = strip->AddComponent<RectTransform>();
  rt->setAnchors({0, 1}, {1, 1});
  rt->setPivot({0.5f, 1});
  rt->setSizeDelta({0, 40});
  // After setScreen() the new layout is read at once, whereas a width written straight into the
  // screen below is read after a frame. The strip keeps its 40 pixels under the top edge: 800 - 40
  // = 760.
  d.setScreen(500, 800);
  expectRect(rt->screenRect(), {0, 760}, {500, 40}, "portrait");
  d.engine().screen().width = 1000;  // the desktop resizing its window
  d.frame();
  expectRect(rt->screenRect(), {0, 760}, {1000, 40}, "wider window");
}

TEST(RectTransform, ElementsBuiltBeforeTheirCanvasWakesArePlacedUnderIt) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "ui", [] {
      Object* c = CreateObject("Canvas");
      c->AddComponent<Canvas>();
      // The element gets its place while the scene is still being built. It must end up at the
      // canvas's centre plus its offset: (400 + 100, 250 + 50).
      kit::element("badge", c, {100, 50}, {20, 20});
    });
  });
  d.setScreen(800, 500);
  d.load(0);
  EXPECT_EQ(glm::vec2(d.require("badge").position()), glm::vec2(500, 300));
}

TEST(Image, FillIsKeptInsideZeroToOneAndNativeSizeIsTheSpritesPixels) {
  auto d = kit::emptyScene();
  kit::start(d);
  auto* img = kit::element("icon", kit::canvas(), {0, 0}, {10, 10})->GetComponent<Image>();
  // Values outside the range go to the nearer end, and NaN, which compares false with both ends,
  // must read as 0.
  for (auto [set, read] :
       std::vector<std::pair<float, float>>{{0.333333f, 0.333333f}, {1.5f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
    img->setFillAmount(set);
    EXPECT_FLOAT_EQ(img->fillAmount(), read) << set;
  }
  img->setNativeSize();  // no sprite: nothing
  EXPECT_EQ(img->rectTransform()->size(), glm::vec2(10, 10));
  // The sprite is 0.64 x 0.32 units, which at 100 pixels to the unit makes 64 x 32.
  img->sprite = makeSolidSprite("star", {0.64f, 0.32f}, Color(1.f));
  img->setNativeSize();
  EXPECT_EQ(img->rectTransform()->size(), glm::vec2(64, 32));
}

}  // namespace
