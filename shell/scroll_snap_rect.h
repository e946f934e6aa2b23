// A paged, endless scroll view on "Scroll snap": it always comes to rest on
// a whole page. Seven pages, of which 1 to 5 are the real ones; page 0
// repeats page 5 and page 6 repeats page 1, and a turn that ends on either
// jumps without a glide to the real page of the same picture. A quick flick
// turns one page, a slow drag settles on the nearest; a row of page icons
// marks the page shown.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui_controls.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

class ScrollSnapRect : public eng::Component, public eng::DragHandler {
  ENG_COMPONENT(ScrollSnapRect)
 public:
  static inline int startingPage = 0;
  static inline int randomStartPos = 0;

  float fastSwipeThresholdTime = 0.3f;   // unscaled seconds
  int fastSwipeThresholdDistance = 100;  // units the content moves
  float decelerationRate = 10;
  eng::Ref<eng::Button> prevButton, nextButton;
  std::shared_ptr<eng::Sprite> unselectedPage, selectedPage;
  eng::Ref<eng::Object> pageSelectionIcons;

  void NextScreen();
  void PreviousScreen();
  void SetPage(int page);
  void LerpToPage(int page);
  int currentPage() const { return _currentPage; }
  int markedIcon() const { return _previousPageSelectionIndex; }
  const std::vector<glm::vec2>& pagePositions() const { return _pagePositions; }

  // Messages of the house icons: each glides to its icon's page (page 0).
  void PozStr();
  void PozStr2();
  void PozStr3();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDragBegin(const eng::PointerEvent&) override;
  void OnDrag(const eng::PointerEvent&) override;
  void OnDragEnd(const eng::PointerEvent&) override;

  // The house pages, as the house buttons of the menu and the gun view send them.
  static constexpr std::string_view kHousePage1 = "PozStr", kHousePage2 = "PozStr2", kHousePage3 = "PozStr3";
  static eng::OpTable MakeOps() {
    return {{kHousePage1, &ScrollSnapRect::PozStr},
            {kHousePage2, &ScrollSnapRect::PozStr2},
            {kHousePage3, &ScrollSnapRect::PozStr3},
            {"NextScreen", &ScrollSnapRect::NextScreen},
            {"PreviousScreen", &ScrollSnapRect::PreviousScreen}};
  }

 private:
  void layOutPages();
  void setUpIcons();
  void markIcon(int page);
  int nearestPage() const;
  glm::vec2 contentPosition() const;
  void setContentPosition(glm::vec2 p);
  eng::Routine WrapAfterTurn(int iconShown, int page);
  eng::Routine SettleAfterDrag();

  int _fastSwipeThresholdMaxLimit = 0;
  eng::Ref<eng::ScrollRect> _scrollRectComponent;
  eng::Ref<eng::RectTransform> _scrollRectRect, _container;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  glm::vec2 _lerpTo{0.f};
  std::vector<glm::vec2> _pagePositions;
  bool _dragging = false;
  double _timeStamp = 0;
  glm::vec2 _startPosition{0.f};
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<eng::Ref<eng::Image>> _pageSelectionImages;
};
