/*
 * Lays the pages out once in Start, then moves the content by gliding or by jumping.
 * _pagePositions holds, for each page, the content position that centres it; LerpToPage picks one
 * as a target and Update closes in on it, while SetPage goes there at once. Buttons and quick
 * flicks go through NextScreen and PreviousScreen, slow drags through nearestPage. _currentPage is
 * the page headed for, not the one in view, and the wrap routines and markIcon depend on it.
 */
#include "shell/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "services/ads.h"
#include "shell/main_init.h"
#include "shell/start_init.h"

namespace {
// Both are fixed numbers while the page count is read from the scene, so a change in the number of
// pages has to be made here too.
constexpr int kFirstCopy = 0;  // shows page 5
constexpr int kLastCopy = 6;   // shows page 1
constexpr double kWrapAfterTurn = 0.122;
}  // namespace

void ScrollSnapRect::OnEnable() { Ads::HideBanner(); }

void ScrollSnapRect::Start() {
  randomStartPos = eng::E().random().intBelow(0, 3);
  startingPage = randomStartPos;
  _scrollRectComponent = gameObject().GetComponent<eng::ScrollRect>();
  _scrollRectRect = gameObject().GetComponent<eng::RectTransform>();
  eng::ScrollRect& view = _scrollRectComponent.require("the scroll view of Scroll snap");
  _container = view.content;
  _pageCount = static_cast<int>(_container.require("the scroll view's content").gameObject().childCount());
  _horizontal = view.horizontal || !view.vertical;
  _lerp = false;
  // The order matters: SetPage needs the positions, and markIcon needs both _currentPage and the
  // icon list.
  layOutPages();
  SetPage(startingPage);
  setUpIcons();
  markIcon(startingPage);
  if (eng::Button* next = nextButton.get()) next->onClick.addListener([this] { NextScreen(); });
  if (eng::Button* prev = prevButton.get()) prev->onClick.addListener([this] { PreviousScreen(); });
}

glm::vec2 ScrollSnapRect::contentPosition() const { return _container->anchoredPosition(); }
void ScrollSnapRect::setContentPosition(glm::vec2 p) { _container->setAnchoredPosition(p); }

// Whole units, as pages are laid out edge to edge.
void ScrollSnapRect::layOutPages() {
  eng::RectTransform& view = _scrollRectRect.require("Scroll snap's rectangle");
  eng::RectTransform& content = *_container;
  _pagePositions.clear();
  const int count = _pageCount;
  if (_horizontal) {
    int width = static_cast<int>(view.width());
    int offset = width / 2;
    int contentWidth = width * count;
    _fastSwipeThresholdMaxLimit = width;
    content.setSizeDelta({static_cast<float>(contentWidth), 0});
    content.setAnchoredPosition({static_cast<float>(contentWidth / 2), 0});
    for (int i = 0; i < count; ++i) {
      // With width 800 and 7 pages the content is 5600 wide: page 0 lies at -2800 + 400 = -2400,
      // page 3 at 0, page 6 at 2400. The content has to move the opposite way to centre a page,
      // hence -at below.
      glm::vec2 at(static_cast<float>(i * width - contentWidth / 2 + offset), 0);
      if (auto* page = content.gameObject().child(static_cast<size_t>(i))->GetComponent<eng::RectTransform>())
        page->setAnchoredPosition(at);
      _pagePositions.push_back(-at);
    }
  } else {
    int height = static_cast<int>(view.height());
    int offset = height / 2;
    int contentHeight = height * count;
    _fastSwipeThresholdMaxLimit = height;
    content.setSizeDelta({0, static_cast<float>(contentHeight)});
    content.setAnchoredPosition({0, static_cast<float>(contentHeight / 2)});
    for (int i = 0; i < count; ++i) {
      // Pages run downward: height 600 and 7 pages put page 0 at 2100 - 300 = 1800 and page 1 at
      // 1200.
      glm::vec2 at(0, static_cast<float>(contentHeight / 2 - offset - i * height));
      if (auto* page = content.gameObject().child(static_cast<size_t>(i))->GetComponent<eng::RectTransform>())
        page->setAnchoredPosition(at);
      _pagePositions.push_back(-at);
    }
  }
}

void ScrollSnapRect::SetPage(int page) {
  page = std::clamp(page, 0, _pageCount - 1);
  setContentPosition(_pagePositions[static_cast<size_t>(page)]);
  _currentPage = page;
  // A page set without a glide also ends the glide, or it would carry the
  // view back toward where it was heading.
  _lerp = false;
  if (eng::ScrollRect* view = _scrollRectComponent.get()) view->velocity = glm::vec2(0);
}

void ScrollSnapRect::LerpToPage(int page) {
  page = std::clamp(page, 0, _pageCount - 1);
  _lerpTo = _pagePositions[static_cast<size_t>(page)];
  _lerp = true;
  // Set before the glide arrives, so a second press during it counts on from the target.
  _currentPage = page;
}

void ScrollSnapRect::Update() {
  if (!_lerp) return;
  // At 60 frames a second t is 10 / 60, a sixth of the way left; the limit of 1 keeps a long frame
  // from overshooting.
  float t = std::clamp(decelerationRate * eng::Time::deltaTime(), 0.f, 1.f);
  glm::vec2 pos = glm::mix(contentPosition(), _lerpTo, t);
  glm::vec2 left = _lerpTo - pos;
  // Each step covers only a fraction of the rest, so the last half unit (0.25 is its square) is
  // jumped to end the glide.
  if (glm::dot(left, left) < 0.25f) {
    pos = _lerpTo;
    _lerp = false;
    _scrollRectComponent->velocity = glm::vec2(0);
  }
  setContentPosition(pos);
  if (_showPageSelection) markIcon(nearestPage());
}

// ---- page icons ----

void ScrollSnapRect::setUpIcons() {
  _showPageSelection = unselectedPage && selectedPage;
  if (!_showPageSelection) return;
  eng::Object* holder = pageSelectionIcons.get();
  if (!holder || static_cast<int>(holder->childCount()) != _pageCount) {
    _showPageSelection = false;
    eng::Log::warning("Different count of pages and selection icons - will not show page selection");
    return;
  }
  _previousPageSelectionIndex = -1;
  _pageSelectionImages.clear();
  for (size_t i = 0; i < holder->childCount(); ++i) {
    auto* image = holder->child(i)->GetComponent<eng::Image>();
    if (!image)
      eng::Log::warning("Page selection icon at position " + std::to_string(i) +
                        " is missing Image component");
    // A missing image is stored too, which keeps icon i in step with page i; markIcon passes over
    // it.
    _pageSelectionImages.emplace_back(image);
  }
}

void ScrollSnapRect::markIcon(int page) {
  // The second test also ends the nested calls at the bottom. At a start on page 0, icon 0 is
  // marked, then 5 in its place; the nested call asks for 5 again and returns here.
  if (!_showPageSelection || page == _previousPageSelectionIndex) return;
  auto show = [](const eng::Ref<eng::Image>& icon, const std::shared_ptr<eng::Sprite>& sprite) {
    if (eng::Image* image = icon.get()) {
      image->sprite = sprite;
      image->setNativeSize();
    }
  };
  if (_previousPageSelectionIndex >= 0)
    show(_pageSelectionImages[static_cast<size_t>(_previousPageSelectionIndex)], unselectedPage);
  if (page >= 0 && page < static_cast<int>(_pageSelectionImages.size()))
    show(_pageSelectionImages[static_cast<size_t>(page)], selectedPage);
  _previousPageSelectionIndex = page;
  // The copies show the icon of the real page they repeat.
  if (_currentPage == kLastCopy) markIcon(1);
  if (_currentPage == kFirstCopy) markIcon(5);
}

int ScrollSnapRect::nearestPage() const {
  glm::vec2 at = contentPosition();
  int nearest = 0;
  float best = INFINITY;
  for (size_t i = 0; i < _pagePositions.size(); ++i) {
    glm::vec2 d = _pagePositions[i] - at;
    float dist = glm::dot(d, d);
    if (dist < best) {
      best = dist;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// ---- paging ----

void ScrollSnapRect::NextScreen() {
  // From page 5 the turn goes on to the copy and then wraps to page 1. While the wrap is pending
  // _currentPage is 6, so further presses do nothing.
  if (_currentPage < kLastCopy - 1) {
    LerpToPage(_currentPage + 1);
  } else if (_currentPage == kLastCopy - 1) {
    LerpToPage(kLastCopy);
    StartRoutine(WrapAfterTurn(1, 1));
  }
}

void ScrollSnapRect::PreviousScreen() {
  if (_currentPage > kFirstCopy + 1) {
    LerpToPage(_currentPage - 1);
  } else if (_currentPage == kFirstCopy + 1) {
    LerpToPage(kFirstCopy);
    StartRoutine(WrapAfterTurn(5, 5));
  }
}

eng::Routine ScrollSnapRect::WrapAfterTurn(int iconShown, int page) {
  markIcon(iconShown);
  co_await eng::Seconds(kWrapAfterTurn);
  // Ends the glide toward the copy even if it has not arrived yet.
  SetPage(page);
}

eng::Routine ScrollSnapRect::SettleAfterDrag() {
  co_await eng::Seconds(0.05);
  if (!_showPageSelection) co_return;
  // Read after the wait, so a turn made in the meantime is what decides.
  if (_currentPage == kLastCopy) {
    markIcon(1);
    co_await eng::Seconds(0.15);
    SetPage(1);
    eng::Log::info("Promena slike sa 6 na 1");
  } else if (_currentPage == kFirstCopy) {
    markIcon(5);
    co_await eng::Seconds(0.15);
    SetPage(5);
    eng::Log::info("Promena slike sa 0 na 5");
  }
}

void ScrollSnapRect::OnDragBegin(const eng::PointerEvent&) {
  // A glide still running would pull against the finger.
  _lerp = false;
  _dragging = false;
}

void ScrollSnapRect::OnDrag(const eng::PointerEvent&) {
  if (!_dragging) {
    _dragging = true;
    // Time and place are taken at the first move, not when the drag begins.
    _timeStamp = eng::Time::realtime();
    _startPosition = contentPosition();
  } else if (_showPageSelection) {
    markIcon(nearestPage());
  }
}

void ScrollSnapRect::OnDragEnd(const eng::PointerEvent&) {
  glm::vec2 now = contentPosition();
  // d is positive toward the next page: content moved left, or up in a vertical view.
  float d = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
  bool quick = eng::Time::realtime() - _timeStamp < fastSwipeThresholdTime;
  float size = std::abs(d);
  // With width 800, 150 units in 0.2 s turn a page; 60 units, or 150 units in 0.5 s, settle on the
  // nearest one.
  if (quick && size > static_cast<float>(fastSwipeThresholdDistance) &&
      size < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
    if (d > 0)
      NextScreen();
    else
      PreviousScreen();
  } else {
    LerpToPage(nearestPage());
    StartRoutine(SettleAfterDrag());
  }
  _dragging = false;
}

void ScrollSnapRect::PozStr() { LerpToPage(start_init::randomIcon); }
void ScrollSnapRect::PozStr2() { LerpToPage(start_init::randomIcon2); }
void ScrollSnapRect::PozStr3() { LerpToPage(main_init::randomIcon); }
