/*
 * Works out an object's local position from its parent's rectangle and its own anchors, pivot and
 * size delta. The reference point and size of the last placement are cached, while the anchored
 * position is derived as the local position less that reference. Setters that change the layout
 * therefore read the anchored position first, then change the value, place the object and lay out
 * its children. A canvas starts this off by stretching its rectangle when it wakes.
 */
#include "engine/ui_rect.h"

#include <algorithm>

#include "engine/ui_events.h"

namespace eng {

namespace {

// Where the pivot sits at anchored position 0, and the rectangle's size.
void span(const Rect& parent, glm::vec2 amin, glm::vec2 amax, glm::vec2 pivot, glm::vec2 sizeDelta,
          glm::vec2& ref, glm::vec2& size) {
  // Along x, with a parent from -400 and 800 wide, anchors 0.25 and 0.75, pivot 0.5 and size delta
  // 20: lo is -200, hi is 200, the size is 420 and the reference is 0.
  glm::vec2 lo = parent.min + amin * parent.size;
  glm::vec2 hi = parent.min + amax * parent.size;
  size = hi - lo + sizeDelta;
  ref = lo + (hi - lo) * pivot;
}

}  // namespace

Rect RectTransform::parentRect() const {
  if (const Object* p = gameObject().parent())
    if (auto* rt = p->GetComponent<RectTransform>()) return rt->rect();
  const Screen& s = E().screen();
  return Rect{{0.f, 0.f}, {static_cast<float>(s.width), static_cast<float>(s.height)}};
}

void RectTransform::sync() const {
  const Object* parent = gameObject().parent();
  // Only a different parent is noticed here; a parent that changes size reaches its children
  // through layoutChildren. placed_ is needed because a null parent is also a valid placement.
  if (placed_ && placedUnder_ == parent) return;
  span(parentRect(), anchorMin_, anchorMax_, pivot_, sizeDelta_, anchorRef_, size_);
  placedUnder_ = parent;
  placed_ = true;
}

void RectTransform::place(glm::vec2 anchored) {
  span(parentRect(), anchorMin_, anchorMax_, pivot_, sizeDelta_, anchorRef_, size_);
  placedUnder_ = gameObject().parent();
  placed_ = true;
  float z = gameObject().localPosition().z;
  gameObject().setLocalPosition(glm::vec3(anchorRef_ + anchored, z));
}

void RectTransform::layoutChildren() {
  for (Object* c : gameObject().children())
    if (auto* rt = c->GetComponent<RectTransform>()) rt->layout();
}

void RectTransform::layout() {
  // The argument is worked out before place replaces the reference, so the old offset carries
  // over.
  place(anchoredPosition());
  layoutChildren();
}

void RectTransform::Awake() { layout(); }

glm::vec2 RectTransform::anchoredPosition() const {
  sync();
  return glm::vec2(gameObject().localPosition()) - anchorRef_;
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  sync();
  float z = gameObject().localPosition().z;
  // The children need no layout, since they are placed against this rectangle's local space, which
  // a move leaves unchanged.
  gameObject().setLocalPosition(glm::vec3(anchorRef_ + p, z));
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  glm::vec2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  place(ap);
  layoutChildren();
}

void RectTransform::setPivot(glm::vec2 p) {
  glm::vec2 ap = anchoredPosition();
  pivot_ = p;
  place(ap);
  layoutChildren();
}

void RectTransform::setSizeDelta(glm::vec2 d) {
  glm::vec2 ap = anchoredPosition();
  sizeDelta_ = d;
  place(ap);
  layoutChildren();
}

glm::vec2 RectTransform::size() const {
  sync();
  return size_;
}

void RectTransform::setSize(glm::vec2 s) {
  Rect p = parentRect();
  // With anchors 0 and 1 under a parent 800 wide, a width of 300 needs a delta of -500.
  setSizeDelta(s - (anchorMax_ - anchorMin_) * p.size);
}

Rect RectTransform::rect() const {
  sync();
  return Rect{-pivot_ * size_, size_};
}

Rect RectTransform::screenRect() const {
  Rect r = rect();
  glm::vec2 lo(0.f), hi(0.f);
  glm::vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
  // All four corners count, because in a turned rectangle any of them may be the outermost.
  for (int i = 0; i < 4; ++i) {
    glm::vec2 w = glm::vec2(gameObject().transformPoint(glm::vec3(corners[i], 0.f)));
    lo = i == 0 ? w : glm::min(lo, w);
    hi = i == 0 ? w : glm::max(hi, w);
  }
  return Rect{lo, hi - lo};
}

bool RectTransform::contains(glm::vec2 screen) const {
  Rect r = rect();
  const glm::mat4& m = gameObject().localToWorld();
  // The screen is the canvas plane: only the x-y part of the placement counts.
  glm::mat2 m2{glm::vec2(m[0]), glm::vec2(m[1])};
  float det = glm::determinant(m2);
  // A rectangle flattened by a zero scale has no inverse and holds no point.
  if (det == 0.f) return false;
  glm::vec2 local = glm::inverse(m2) * (screen - glm::vec2(m[3]));
  return r.contains(local);
}

// ---- canvases ----

Canvas::~Canvas() {
  // The module keeps plain pointers to canvases, so this one must leave its list, unless the
  // engine has already gone.
  if (Engine::exists())
    if (auto* m = E().module<UiModule>()) m->remove(this);
}

void Canvas::fitScreen() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->setAnchors({0.f, 0.f}, {1.f, 1.f});
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta({0.f, 0.f});
  // With no rectangle above it, on an 800 by 600 screen this puts the object at (400, 300).
  rt->setAnchoredPosition({0.f, 0.f});
}

void Canvas::Awake() {
  wake_ = E().need<UiModule>().add(this);
  fitScreen();
}

}  // namespace eng
