// Layout rectangles of the screen-space UI, and the canvases they live on.
//
// Screen space is pixels with the origin at the bottom-left. A canvas covers
// the screen with its object at the screen's centre and scale 1, so world
// units are pixels there: a UI element's world position is in the same space
// as 2D colliders placed on it.
//
// A rectangle places its object: writing any of its values moves the object
// (and its child rectangles) at once. The object's own local position stays
// the truth, so moving the object directly moves the anchored position too.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace eng {

struct Rect {
  glm::vec2 min{0.f};
  glm::vec2 size{0.f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)
 public:
  RectTransform() : Component(UiRole::Rect) {}
  // Anchors and pivot are fractions of the parent's rectangle and of this one.
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setAnchorMin(glm::vec2 a) { setAnchors(a, anchorMax_); }
  void setAnchorMax(glm::vec2 a) { setAnchors(anchorMin_, a); }
  glm::vec2 pivot() const { return pivot_; }
  void setPivot(glm::vec2 p);
  // The pivot's offset from the anchors' reference point, in the parent's units.
  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 p);
  // The size beyond what the anchors span (the whole size for joined anchors).
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(glm::vec2 d);
  glm::vec2 size() const;
  void setSize(glm::vec2 s);  // the size delta that gives this size under the anchors
  float width() const { return size().x; }
  float height() const { return size().y; }
  glm::vec3 scale() const { return gameObject().localScale(); }
  void setScale(const glm::vec3& s) { gameObject().setLocalScale(s); }

  Rect rect() const;                      // in the object's local space, around the pivot
  Rect screenRect() const;                // the placed rectangle's bounds in pixels, parents' scale included
  bool contains(glm::vec2 screen) const;  // the placed rectangle (scaled, turned) holds the point

  // Places the object again under its parent's current rectangle, keeping
  // the anchored position; the child rectangles follow.
  void layout();

  void Awake() override;

 private:
  Rect parentRect() const;
  void sync() const;               // follows a change of parent
  void place(glm::vec2 anchored);  // against the current parent rectangle
  void layoutChildren();

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  glm::vec2 sizeDelta_{100.f};
  mutable glm::vec2 size_{100.f};
  mutable glm::vec2 anchorRef_{0.f};  // where the pivot sits at anchored position 0, in the parent's space
  mutable const Object* placedUnder_ = nullptr;
  mutable bool placed_ = false;
};

// The root of a screen-space UI. Canvases draw in rising sorting order, then
// in the order they woke; the UI under a canvas draws parent first, children
// in order, so the topmost element is the last one drawn.
class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  explicit Canvas(int sortingOrder_ = 0) : sortingOrder(sortingOrder_) {}
  ~Canvas() override;
  int sortingOrder = 0;
  uint64_t wakeOrder() const { return wake_; }
  // Makes its rectangle (added when missing) cover the screen.
  void fitScreen();
  void Awake() override;

 private:
  uint64_t wake_ = 0;
};

}  // namespace eng
