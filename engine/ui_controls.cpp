/*
 * Turns pointer events and setter calls into control state, storing the new state before its
 * change event fires. Every slider change ends in setValue, which fits and compares the value, so
 * dragging and code take one path. A text field holds its text and selection flag, while the UI
 * module knows which field is being edited. A scroll view notes its starting points when a drag
 * begins and places the content from them afterwards.
 */
#include "engine/ui_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace eng {

namespace detail {

void invokeBinding(const Binding& b, const Arg& value) {
  if (std::holds_alternative<std::monostate>(b.arg)) {
    // The value goes into a copy, so the stored binding stays without an argument and takes the
    // next event's value too.
    Binding withValue = b;
    withValue.arg = value;
    withValue.invoke();
  } else {
    b.invoke();
  }
}

void invokeListener(const std::function<void()>& f) { E().guarded("UI event", nullptr, f); }

}  // namespace detail

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.invoke();
}

void Toggle::setIsOn(bool on) {
  // A listener that sets the same state again stops here instead of recursing.
  if (on == on_) return;
  on_ = on;
  onValueChanged.invoke(on_);
}

void Toggle::OnPointerClick(const PointerEvent&) { setIsOn(!on_); }

// ---- slider ----

Slider::Slider(float min, float max, float value, bool wholeNumbers)
    : min_(min), max_(max), value_(std::min(min, max)), whole_(wholeNumbers) {
  // value_ must already hold a number, because fit falls back to it for NaN.
  value_ = fit(value);
}

float Slider::fit(float v) const {
  if (std::isnan(v)) return value_;
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (whole_) {
    v = std::round(v);
    // In the range 0.5 to 3.2 the whole bounds are 1 and 3, so 0.4 gives 1. The range 0.2 to 0.8
    // holds no whole number (1 > 0) and keeps its own bounds, since clamp needs them in order.
    float wl = std::ceil(lo), wh = std::floor(hi);
    if (wl <= wh) lo = wl, hi = wh;
  }
  return std::clamp(v, lo, hi);
}

void Slider::setValue(float v) {
  float f = fit(v);
  if (f == value_) return;
  value_ = f;
  onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
  min_ = v;
  setValue(value_);
}

void Slider::setMaxValue(float v) {
  max_ = v;
  setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  setValue(value_);
}

void Slider::follow(glm::vec2 screen) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->screenRect();
  if (r.size.x <= 0.f) return;
  float t = std::clamp((screen.x - r.min.x) / r.size.x, 0.f, 1.f);
  // Reversed limits work too: from 10 to 0, a quarter of the way along gives 7.5.
  setValue(min_ + t * (max_ - min_));
}

void Slider::OnPointerDown(const PointerEvent& e) { follow(e.position); }
void Slider::OnDrag(const PointerEvent& e) { follow(e.position); }

// ---- text field ----

bool InputField::isFocused() const {
  auto* ui = E().module<UiModule>();
  return ui && ui->editing() == this;
}

void InputField::OnPointerClick(const PointerEvent&) {
  // A second click keeps the edit as it is, without selecting the text again.
  if (isFocused()) return;
  E().need<UiModule>().beginEdit(this);
  selected_ = true;
}

void InputField::OnDisable() {
  if (auto* ui = E().module<UiModule>()) ui->dropEdit(this);
}

void InputField::type(std::string_view typed) {
  if (selected_) text.clear();
  selected_ = false;
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) text += c;
  show();
}

void InputField::eraseBack() {
  if (selected_) {
    text.clear();
  } else {
    // One character: the last byte that does not continue a UTF-8 sequence, and what follows it.
    size_t at = text.size();
    // For "a" followed by the two bytes C3 A9, the loop passes A9 and stops at C3, so both go and
    // "a" stays. Empty text stays empty.
    while (at > 0 && (static_cast<unsigned char>(text[--at]) & 0xC0) == 0x80) {
    }
    text.erase(at);
  }
  selected_ = false;
  show();
}

void InputField::show() {
  if (auto* shown = gameObject().GetComponentInChildren<Text>()) shown->text = text;
}

// ---- scroll view ----

void ScrollRect::OnDragBegin(const PointerEvent& e) {
  pointerStart_ = e.pressPosition;  // the content keeps to the finger from where it went down
  if (RectTransform* c = content.get()) contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content.get();
  if (!c) return;
  glm::vec2 d = e.position - pointerStart_;
  if (!horizontal) d.x = 0.f;
  if (!vertical) d.y = 0.f;
  // Pixels into the content parent's units.
  if (const Object* p = c->gameObject().parent()) {
    // With a parent scale of 2, a 30 pixel drag moves the content 15 units. An axis scaled to 0 is
    // left undivided.
    glm::vec3 s = p->lossyScale();
    if (s.x != 0.f) d.x /= s.x;
    if (s.y != 0.f) d.y /= s.y;
  }
  c->setAnchoredPosition(contentStart_ + d);
}

}  // namespace eng
