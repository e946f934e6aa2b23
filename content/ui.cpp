/*
 * Builds UI objects in layers: `placed` makes a bare rectangle, `panel` gives it a coloured image,
 * and the controls add their component and children to that panel. `pin` and `stretch` then
 * replace the anchoring of a finished object. `keyed` hands a label's text to the text table and
 * finds captions by the child names "Text" and "Label", so those names must stay the same in the
 * builders and the lookups.
 */
#include "content/ui.h"

#include "shell/text_manager.h"

namespace content::ui {

namespace {
eng::Object* placed(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* rt = o->AddComponent<eng::RectTransform>();
  rt->setSize(size);
  rt->setAnchoredPosition(offset);
  return o;
}
}  // namespace

eng::Object* canvas(const std::string& name, int sortingOrder, eng::Object* parent) {
  eng::Object* o = eng::CreateObject(name, parent);
  // Its rectangle covers the screen now, so children placed while the scene
  // is built are laid out against it.
  o->AddComponent<eng::Canvas>(sortingOrder)->fitScreen();
  return o;
}

eng::Object* panel(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size,
                   eng::Color color) {
  eng::Object* o = placed(name, parent, offset, size);
  o->AddComponent<eng::Image>()->color = color;
  return o;
}

eng::Text* label(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size,
                 const std::string& text, int fontSize) {
  auto* t = placed(name, parent, offset, size)->AddComponent<eng::Text>(text);
  t->color = palette::text;
  t->fontSize = fontSize;
  t->alignment = eng::TextAlign::MiddleCenter;
  // A caption lies over its button or toggle, so it must not catch the tap meant for the control.
  t->raycastTarget = false;
  return t;
}

eng::Button* button(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size,
                    eng::Color color, const std::string& caption) {
  eng::Object* o = panel(name, parent, offset, size, color);
  // A button without a caption gets no "Text" child, so it must not be passed to `keyed`.
  if (!caption.empty()) label("Text", o, {0, 0}, size, caption);
  return o->AddComponent<eng::Button>();
}

eng::Toggle* toggle(const std::string& name, eng::Object* parent, glm::vec2 offset,
                    const std::string& caption, bool on) {
  eng::Object* o = panel(name, parent, offset, {360, 56}, palette::toggle);
  // In the 360 wide panel the mark spans x from -170 to -130 and the label from -110 to 170, so
  // they do not overlap.
  auto* mark = panel("Checkmark", o, {-150, 0}, {40, 40}, palette::mark)->GetComponent<eng::Image>();
  mark->raycastTarget = false;
  // The listener below runs on changes, so the starting state is set by hand.
  mark->setEnabled(on);
  label("Label", o, {30, 0}, {280, 56}, caption, 20);
  auto* t = o->AddComponent<eng::Toggle>(on);
  // Holds a checked reference, as the mark may be gone when the toggle changes.
  t->onValueChanged.addListener([shown = eng::Ref<eng::Image>(mark)](bool isOn) {
    if (eng::Image* m = shown.get()) m->setEnabled(isOn);
  });
  return t;
}

eng::Slider* slider(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size, float min,
                    float max, float value, bool wholeNumbers) {
  eng::Object* o = panel(name, parent, offset, size, palette::toggle);
  return o->AddComponent<eng::Slider>(min, max, value, wholeNumbers);
}

eng::Object* pin(eng::Object* o, glm::vec2 point, glm::vec2 offset) {
  auto& rect = o->RequireComponent<eng::RectTransform>();
  // Both anchors on one point keep the object's size independent of the parent's.
  rect.setAnchors(point, point);
  rect.setAnchoredPosition(offset);
  return o;
}

eng::Object* stretch(eng::Object* o) {
  auto& rect = o->RequireComponent<eng::RectTransform>();
  rect.setAnchors({0, 0}, {1, 1});
  // The anchors span the parent, so a zero delta means exactly its size.
  rect.setSizeDelta({0, 0});
  rect.setAnchoredPosition({0, 0});
  return o;
}

eng::Object* sheet(const std::string& name, eng::Object* parent, eng::Color color) {
  return stretch(panel(name, parent, {0, 0}, {0, 0}, color));
}

eng::Button* closeButton(const std::string& name, eng::Object* sheet) {
  // A 90 unit square centred 80 from both edges leaves a margin of 35.
  return pin(button(name, sheet, {}, {90, 90}, palette::close, "X"), edge::topRight, {-80, -80});
}

eng::Text* sheetTitle(eng::Object* sheet, const std::string& text) {
  return pin(keyed(label("Title", sheet, {}, {1000, 70}, text, 44)), edge::top, {0, -80});
}

eng::Text* keyed(eng::Text* label) {
  // The label must already hold its key here.
  label->object()->AddComponent<tx_LOC>(label->text);
  return label;
}

eng::Button* keyed(eng::Button* b) {
  keyed(b->object()->findChild("Text")->GetComponent<eng::Text>());
  return b;
}

eng::Toggle* keyed(eng::Toggle* t) {
  keyed(t->object()->findChild("Label")->GetComponent<eng::Text>());
  return t;
}

}  // namespace content::ui
