/*
 * Drives the house panel's page scroller in the menu with drags, page calls and messages, and
 * checks where it comes to rest. Of its seven pages, 6 is a copy of page 1 and 0 a copy of page 5,
 * so that paging can run on past either end. Tests set a known page first and then let time pass,
 * since gliding and the change from a copy to its real page take several frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "menu_kit.h"
#include "services/host_names.h"
#include "shell/scroll_snap_rect.h"

using namespace eng;

namespace {

struct Scroller : kit::Menu {
  ScrollSnapRect* snap = nullptr;
  RectTransform* content = nullptr;
  void SetUp() override {
    kit::Menu::SetUp();
    // The pointers below are looked up after the panel is on and has had a frame.
    d.seconds(8.5);  // past the start-up's banner and the intro film, which takes every tap
    menu().ZombiePanel->SetActive(true);
    d.frame();
    snap = &d.require("Scroll snap").RequireComponent<ScrollSnapRect>();
    content = &d.require("Content").RequireComponent<RectTransform>();
  }
  float x() { return content->anchoredPosition().x; }
  float pageX(int page) { return snap->pagePositions()[static_cast<size_t>(page)].x; }
  glm::vec2 centre() {
    return d.require("Scroll snap").RequireComponent<RectTransform>().screenRect().center();
  }
  // A drag across the view by `units`, leftward for a positive number, over
  // `frames` frames; the finger goes down inside the 400-unit view.
  void dragBy(float units, int frames) {
    // Starts half the distance from the centre, but at most 190 units: a drag of 650 begins 190 to
    // the right and ends 460 to the left, beyond the view's edge.
    glm::vec2 from = centre() + glm::vec2(std::clamp(units / 2, -190.f, 190.f), 0);
    d.drag({from, from - glm::vec2(units, 0)}, frames);
  }
};

TEST_F(Scroller, SevenPagesAreLaidOutEdgeToEdgeInWholeUnits) {
  std::vector<float> pages, positions;
  for (int i = 0; i < 7; ++i) {
    pages.push_back(content->gameObject()
                        .child(static_cast<size_t>(i))
                        ->GetComponent<RectTransform>()
                        ->anchoredPosition()
                        .x);
    positions.push_back(pageX(i));
  }
  EXPECT_EQ(pages, (std::vector<float>{-1200, -800, -400, 0, 400, 800, 1200}));
  // The content moves against its pages: to show the page at -1200 it goes to +1200. Its width is
  // 7 x 400 = 2800.
  EXPECT_EQ(positions, (std::vector<float>{1200, 800, 400, 0, -400, -800, -1200}));
  EXPECT_EQ(content->sizeDelta(), glm::vec2(2800, 0));
  EXPECT_FLOAT_EQ(x(), pageX(snap->currentPage()));
  EXPECT_LE(snap->currentPage(), 2);
}

TEST_F(Scroller, AQuickShortDragTurnsOnePageAndALongOneSettlesOnTheNearest) {
  struct Case {
    float units;
    int page;
  };
  // From page 2, a quick 150 turns one page either way. 650 units are 1.6 pages, so the nearest is
  // two further on, page 4; 60 is too little and falls back.
  for (const Case& c : {Case{150, 3}, Case{-150, 1}, Case{650, 4}, Case{60, 2}}) {
    snap->SetPage(2);
    dragBy(c.units, 12);  // 0.2 s
    d.seconds(1);
    EXPECT_EQ(snap->currentPage(), c.page) << c.units;
    EXPECT_FLOAT_EQ(x(), pageX(c.page)) << c.units;
  }
}

TEST_F(Scroller, AFlickFromTheLastRealPageRestsOnTheFirst) {
  snap->SetPage(5);
  dragBy(150, 6);
  d.seconds(0.1);
  EXPECT_EQ(snap->currentPage(), 6);
  // The icon is already that of page 1 while the scroller still counts itself on the copy.
  EXPECT_EQ(snap->markedIcon(), 1);
  d.seconds(0.05);
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_FLOAT_EQ(x(), pageX(1));
  d.seconds(1);
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_FLOAT_EQ(x(), pageX(1));
}

TEST_F(Scroller, ASlowDragRestingOnACopyEndsOnItsRealPage) {
  snap->SetPage(5);
  dragBy(400, 60);  // a second: no flick
  EXPECT_EQ(snap->currentPage(), 6);
  d.seconds(0.15);
  EXPECT_EQ(snap->currentPage(), 6);
  d.seconds(0.1);
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_FLOAT_EQ(x(), pageX(1));
  EXPECT_TRUE(d.logged("Promena slike sa 6 na 1"));
}

TEST_F(Scroller, TheHouseIconsGlideToPageZeroWithTheIconOfItsRealPage) {
  snap->SetPage(3);
  for (const char* message : {"PozStr", "PozStr2", "PozStr3"}) {
    // Back to page 3 before each message, so that each has a way to glide.
    snap->SetPage(3);
    SendMessage("Scroll snap", message);
    d.seconds(1);
    EXPECT_EQ(snap->currentPage(), 0) << message;
    EXPECT_FLOAT_EQ(x(), pageX(0)) << message;
    EXPECT_EQ(snap->markedIcon(), 5) << message;
  }
}

TEST_F(Scroller, EachOpeningHidesTheBanner) {
  d.host().clear();
  for (int i = 0; i < 2; ++i) {
    // The panel is already open from SetUp, so it goes off before each opening that counts.
    menu().ZombiePanel->SetActive(false);
    menu().ZombiePanel->SetActive(true);
  }
  EXPECT_EQ(d.host().callsOf(host_method::HideBanner),
            std::vector<RecordingHost::Call>(2, {host_method::HideBanner, ""}));
}

TEST(ScrollerIcons, SixIconsForSevenPagesMarkNothing) {
  kit::MenuStage t;
  t.startMenu();
  Object* icons = t.menu().ZombiePanel->findChild("PageIcons");
  Destroy(icons->child(6));
  // Lets the icon's removal finish before the panel opens and compares the counts.
  t.d.frame();
  t.menu().ZombiePanel->SetActive(true);
  t.d.frame();
  auto& snap = t.d.require("Scroll snap").RequireComponent<ScrollSnapRect>();
  snap.NextScreen();
  t.d.seconds(1);
  EXPECT_EQ(snap.markedIcon(), -1);
  size_t warnings = 0;
  for (const auto& e : Log::entries())
    if (e.message == "Different count of pages and selection icons - will not show page selection")
      ++warnings;
  // Warned once, although a page was turned after the opening.
  EXPECT_EQ(warnings, 1u);
}

}  // namespace
