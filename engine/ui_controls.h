// UI controls: buttons, toggles, sliders, text input and scroll views.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui_events.h"

namespace eng {

class RectTransform;

namespace detail {
// Calls a scene binding, giving it the event's value when it has no argument of its own.
void invokeBinding(const Binding& b, const Arg& value);
void invokeListener(const std::function<void()>& f);
}  // namespace detail

// A control's event: scene bindings to operations, then functions added at run time.
template <class T = void>
class UiEvent {
 public:
  std::vector<Binding> bindings;
  void bind(Component* target, std::string_view op, Arg arg = {}) {
    bindings.emplace_back(target, op, std::move(arg));
  }
  void addListener(std::function<void(const T&)> f) { listeners_.push_back(std::move(f)); }
  void removeAllListeners() { listeners_.clear(); }  // the scene's bindings stay
  size_t listenerCount() const { return listeners_.size(); }
  void invoke(const T& value) const {
    for (const Binding& b : std::vector<Binding>(bindings)) detail::invokeBinding(b, Arg(value));
    for (const auto& f : std::vector<std::function<void(const T&)>>(listeners_))
      detail::invokeListener([&] { f(value); });
  }

 private:
  std::vector<std::function<void(const T&)>> listeners_;
};

template <>
class UiEvent<void> {
 public:
  std::vector<Binding> bindings;
  void bind(Component* target, std::string_view op, Arg arg = {}) {
    bindings.emplace_back(target, op, std::move(arg));
  }
  void addListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void invoke() const {
    for (const Binding& b : std::vector<Binding>(bindings)) b.invoke();
    for (const auto& f : std::vector<std::function<void()>>(listeners_)) detail::invokeListener(f);
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

// Clicks when interactable; the component's enabled flag is a second switch.
class Button : public Component, public ClickHandler {
  ENG_COMPONENT(Button)
 public:
  bool interactable = true;
  UiEvent<> onClick;
  void OnPointerClick(const PointerEvent&) override;
};

class Toggle : public Component, public ClickHandler {
  ENG_COMPONENT(Toggle)
 public:
  explicit Toggle(bool on = false) : on_(on) {}
  bool isOn() const { return on_; }
  // The change event fires only when the state really changes.
  void setIsOn(bool on);
  UiEvent<bool> onValueChanged;
  void OnPointerClick(const PointerEvent&) override;

 private:
  bool on_;
};

// A horizontal slider: the pointer's place along its rectangle sets the value.
class Slider : public Component, public PressHandler, public DragHandler {
  ENG_COMPONENT(Slider)
 public:
  Slider(float min = 0.f, float max = 1.f, float value = 0.f, bool wholeNumbers = false);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float value() const { return value_; }
  // Each keeps the value inside the range (whole when asked), firing the
  // change event when the value really changes, also when set from code.
  void setValue(float v);
  void setMinValue(float v);
  void setMaxValue(float v);
  void setWholeNumbers(bool on);
  UiEvent<float> onValueChanged;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float fit(float v) const;
  void follow(glm::vec2 screen);
  float min_, max_, value_;
  bool whole_;
};

// A one-line text field. A click on it begins an edit with its whole text
// selected, so that the first character typed replaces it; while it is
// edited the UI module types the player's text into it (Backspace erases),
// and Return or a press anywhere else ends the edit with the end-of-edit
// event. What it holds is shown on the first UI text on it or below it.
class InputField : public Component, public ClickHandler {
  ENG_COMPONENT(InputField)
 public:
  std::string text;
  UiEvent<std::string> onEndEdit;
  void endEdit() { onEndEdit.invoke(text); }  // the player finished editing
  bool isFocused() const;

  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;

 private:
  friend class UiModule;
  // Control characters are left out.
  void type(std::string_view typed);
  void eraseBack();  // the last character, or everything while selected
  void show();
  bool selected_ = false;
};

// Dragging moves the content with the pointer along the allowed axes. The
// view has no inertia and no elastic bounds: the content never moves by
// itself, whatever the velocity holds (the game sets and reads it).
class ScrollRect : public Component, public DragHandler {
  ENG_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  glm::vec2 velocity{0.f};

  void OnDragBegin(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  glm::vec2 contentStart_{0.f};
  glm::vec2 pointerStart_{0.f};
};

}  // namespace eng
