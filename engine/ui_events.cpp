#include "engine/ui_events.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/short_lists.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace eng {

namespace {

// Whether c is an H; a handler's kind bit says so without a type check.
template <class H>
bool isA(const Component& c) {
  constexpr uint8_t bit = detail::kindBit<H>();
  if constexpr (bit != 0)
    return (c.kinds() & bit) != 0;
  else
    return dynamic_cast<const H*>(&c) != nullptr;
}

template <class H>
bool handles(const Object& o) {
  for (size_t i = 0, n = o.componentCount(); i < n; ++i) {
    Component* c = o.componentAt(i);
    if (!c->destroyMarked() && c->enabled() && isA<H>(*c)) return true;
  }
  return false;
}

// The nearest object, from the hit up through its parents, that takes H.
template <class H>
Object* receiver(Object* hit) {
  for (Object* o = hit; o; o = o->parent())
    if (handles<H>(*o)) return o;
  return nullptr;
}

template <class H, class F>
void deliver(Object* o, F&& fn) {
  if (!o || !o->activeInHierarchy() || o->destroyMarked()) return;
  o->forEachComponent<Component>([&](Component* c) {
    if (!c->enabled() || !Object::mayBe<H>(*c)) return;
    if (H* h = dynamic_cast<H*>(c)) E().guarded("UI event", c, [&] { fn(*h); });
  });
}

// What the hit test needs of an object. It runs for every object under a
// canvas each frame a finger is down, so it reads the components' roles in
// one pass rather than checking their types.
struct UiParts {
  const RectTransform* rect = nullptr;
  bool target = false;  // a graphic that takes touches
  bool scroll = false;  // a scroll view
};

}  // namespace

// Last drawn first: children from the last one, each before its parent. A
// scroll view's content is hit only inside the view, where it is drawn.
// Every graphic read goes into `seen` (its target flag is a plain field), and
// every object whose placement is read is marked, so that the answer can be
// kept while they stay the same.
Object* UiModule::topmost(Object* o, glm::vec2 p, std::vector<Seen>& seen) {
  if (!o->activeInHierarchy()) return nullptr;
  UiParts parts;
  for (size_t i = 0, n = o->componentCount(); i < n; ++i) {
    const Component* c = o->componentAt(i);
    if (c->uiRole() == Component::UiRole::None) continue;
    if (c->destroyMarked()) continue;
    switch (c->uiRole()) {
      case Component::UiRole::Graphic: {
        const auto* g = static_cast<const Graphic*>(c);
        seen.push_back({g, g->raycastTarget});
        parts.target = parts.target || (g->enabled() && g->raycastTarget);
        break;
      }
      case Component::UiRole::Rect:
        if (!parts.rect) parts.rect = static_cast<const RectTransform*>(c);
        break;
      case Component::UiRole::Scroll:
        parts.scroll = true;
        break;
      case Component::UiRole::None:
        break;
    }
  }
  auto inside = [&] {
    o->uiTested_ = true;
    return parts.rect->contains(p);
  };
  const auto& kids = o->children();
  if (!parts.scroll || !parts.rect || inside())
    for (size_t i = kids.size(); i-- > 0;)
      if (kids[i]->activeInHierarchy())
        if (Object* hit = topmost(kids[i], p, seen)) return hit;
  return parts.target && parts.rect && inside() ? o : nullptr;
}

// Whether what the last hit test read is still so: a component marked for
// destruction counts as gone at once, though it is freed (and counted as a
// change) only at the end of the frame.
bool UiModule::stillSeen() const {
  if (E().componentsAwaitRemoval()) return false;
  for (const Seen& s : last_.seen)
    if (s.graphic->raycastTarget != s.raycastTarget) return false;
  return true;
}

UiModule::UiModule() { E().need<InputModule>(); }

uint64_t UiModule::add(Canvas* c) {
  Component::noteUiChange();
  canvases_.push_back(c);
  return nextWake_++;
}

void UiModule::remove(Canvas* c) {
  Component::noteUiChange();
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

Object* UiModule::hitAt(glm::vec2 screen) const { return hitAt(screen, true); }
Object* UiModule::freshHitAt(glm::vec2 screen) const { return hitAt(screen, false); }

Object* UiModule::hitAt(glm::vec2 screen, bool reuse) const {
  std::vector<Canvas*> order;
  order.swap(order_);  // a hit test inside one makes its own list
  order.clear();
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || c->gameObject().destroyMarked()) continue;
    // A canvas inside another one draws as part of it.
    const Object* up = c->gameObject().parent();
    while (up && !up->GetComponent<Canvas>()) up = up->parent();
    if (!up) order.push_back(c);
  }
  sortFew(order, [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return a->wakeOrder() > b->wakeOrder();
  });
  Object* hit = nullptr;
  if (!reuse) {
    std::vector<Seen> seen;
    for (size_t i = 0; i < order.size() && !hit; ++i) hit = topmost(&order[i]->gameObject(), screen, seen);
  } else if (last_.valid && last_.at == screen && last_.changes == Component::uiChanges() &&
             last_.order == order && stillSeen()) {
    hit = last_.hit;
  } else {
    last_.valid = false;
    last_.seen.clear();
    uint64_t changes = Component::uiChanges();
    for (size_t i = 0; i < order.size() && !hit; ++i)
      hit = topmost(&order[i]->gameObject(), screen, last_.seen);
    last_.at = screen;
    last_.changes = changes;
    last_.order.assign(order.begin(), order.end());
    last_.hit = hit;
    last_.valid = true;
  }
  order_.swap(order);
  return hit;
}

void UiModule::layoutAll() {
  Component::noteUiChange();
  laidOutWidth_ = E().screen().width;
  laidOutHeight_ = E().screen().height;
  for (Canvas* c : std::vector<Canvas*>(canvases_)) c->fitScreen();
}

void UiModule::frameBegin() {
  if (E().screen().width != laidOutWidth_ || E().screen().height != laidOutHeight_) layoutAll();
}

void UiModule::hover(Track& t, Object* hit, const PointerEvent& e) {
  Object* now = receiver<HoverHandler>(hit);
  if (t.hover.get() == now) return;
  Object* old = t.hover.get();
  t.hover = now;
  deliver<HoverHandler>(old, [&](HoverHandler& h) { h.OnPointerExit(e); });
  deliver<HoverHandler>(now, [&](HoverHandler& h) { h.OnPointerEnter(e); });
}

void UiModule::dragStep(Track& t, const PointerEvent& e) {
  Object* drag = t.drag.get();
  if (!drag) return;
  if (!t.dragging) {
    if (glm::length(e.position - e.pressPosition) < kDragThreshold) return;
    t.dragging = true;
    if (t.press.get() != drag) {
      Object* pressed = t.press.get();
      t.press = nullptr;
      deliver<PressHandler>(pressed, [&](PressHandler& h) { h.OnPointerUp(e); });
    }
    if (t.click.get() != drag) t.click = nullptr;
    deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnDragBegin(e); });
  }
  if (e.delta != glm::vec2(0.f)) deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
}

void UiModule::beginEdit(InputField* f) {
  if (editing() == f) return;
  finishEdit();
  editing_ = f;
}

void UiModule::finishEdit() {
  InputField* f = editing();
  editing_ = nullptr;
  if (f) E().guarded("UI event", f, [&] { f->endEdit(); });
}

void UiModule::dropEdit(const InputField* f) {
  if (editing() == f) editing_ = nullptr;
}

void UiModule::edit(const InputModule& in) {
  InputField* f = editing();
  if (!f) return;
  if (!f->isActiveAndEnabled() || f->gameObject().destroyMarked()) {
    editing_ = nullptr;
    return;
  }
  if (!in.typedText().empty()) f->type(in.typedText());
  if (in.keyWentDown("Backspace")) f->eraseBack();
  if (in.keyWentDown("Return") || in.keyWentDown("Keypad Enter") || in.keyWentDown("Enter")) finishEdit();
}

void UiModule::dispatch(const InputModule& in) {
  for (size_t i = 0; i < in.pointerCount(); ++i) {
    const Pointer* p = &in.pointerAt(i);
    Track& t = tracks_[p->id];
    PointerEvent e{p->id, p->position, p->pressPosition, p->delta};
    Object* hit = hitAt(p->position);
    if (p->began()) {
      if (InputField* f = editing()) {
        bool onIt = false;
        for (Object* o = hit; o && !onIt; o = o->parent()) onIt = o == &f->gameObject();
        if (!onIt) finishEdit();
      }
      hover(t, hit, e);
      t.press = receiver<PressHandler>(hit);
      t.click = receiver<ClickHandler>(hit);
      t.drag = receiver<DragHandler>(hit);
      t.dragging = false;
      deliver<PressHandler>(t.press.get(), [&](PressHandler& h) { h.OnPointerDown(e); });
    } else if (p->held()) {
      hover(t, hit, e);
      dragStep(t, e);
    } else if (p->ended()) {
      if (t.dragging && e.delta != glm::vec2(0.f))
        deliver<DragHandler>(t.drag.get(), [&](DragHandler& h) { h.OnDrag(e); });
      deliver<PressHandler>(t.press.get(), [&](PressHandler& h) { h.OnPointerUp(e); });
      Object* clicked = t.click.get();
      if (p->phase == PointerPhase::Ended && clicked && receiver<ClickHandler>(hit) == clicked)
        deliver<ClickHandler>(clicked, [&](ClickHandler& h) { h.OnPointerClick(e); });
      if (t.dragging) deliver<DragHandler>(t.drag.get(), [&](DragHandler& h) { h.OnDragEnd(e); });
      hover(t, nullptr, e);  // exit after up
      tracks_.erase(p->id);
    } else {
      hover(t, hit, e);
    }
  }
  edit(in);
}

}  // namespace eng
