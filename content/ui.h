// Building blocks of the screen-space UI: canvases, panels, labels and
// controls, placed by their centre's offset from the parent's centre, each
// with a size and a colour so that a drawing without art tells them apart.
//
// What must stay at an edge or a corner whatever the screen's aspect is
// pinned there (`pin`): its centre keeps its offset from that point of the
// parent. A sheet covers the whole screen, opaque, and takes every tap, so
// what lies under it is neither seen nor reached.
#pragma once

#include <concepts>
#include <string>

#include "engine/colors.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace content::ui {

eng::Object* canvas(const std::string& name, int sortingOrder = 0, eng::Object* parent = nullptr);
// An image of a size and colour.
eng::Object* panel(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size,
                   eng::Color color);
// A text of its own, with no picture behind it.
eng::Text* label(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size,
                 const std::string& text, int fontSize = 24);
// A button: a coloured image with a caption as child "Text".
eng::Button* button(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size,
                    eng::Color color, const std::string& caption = "");
// A toggle with its caption; the mark shows whether it is on.
eng::Toggle* toggle(const std::string& name, eng::Object* parent, glm::vec2 offset,
                    const std::string& caption, bool on = false);
eng::Slider* slider(const std::string& name, eng::Object* parent, glm::vec2 offset, glm::vec2 size, float min,
                    float max, float value, bool wholeNumbers);

// Points of a parent's rectangle, as fractions of its width and height.
namespace edge {
inline constexpr glm::vec2 centre{0.5f, 0.5f}, top{0.5f, 1.f}, bottom{0.5f, 0.f}, left{0.f, 0.5f},
    right{1.f, 0.5f}, topLeft{0.f, 1.f}, topRight{1.f, 1.f}, bottomLeft{0.f, 0.f}, bottomRight{1.f, 0.f};
}  // namespace edge
// Keeps the object's centre `offset` away from a point of its parent.
eng::Object* pin(eng::Object* o, glm::vec2 point, glm::vec2 offset);
template <class C>
requires std::derived_from<C, eng::Component> C* pin(C* c, glm::vec2 point, glm::vec2 offset) {
  pin(c->object(), point, offset);
  return c;
}
// Stretches the object over its parent's whole rectangle.
eng::Object* stretch(eng::Object* o);
// A panel over the whole of its parent (the screen), opaque, taking taps.
eng::Object* sheet(const std::string& name, eng::Object* parent, eng::Color color);
// The "X" of a sheet, in its top-right corner.
eng::Button* closeButton(const std::string& name, eng::Object* sheet);
// A sheet's title along its top edge.
eng::Text* sheetTitle(eng::Object* sheet, const std::string& text);
// A button that calls an operation of the scene's controller, and what it
// says to the player.
struct Bound {
  const char* name;
  const char* op;
  const char* caption;
};

// The label shows the text table's text of its own text, the key, each time
// it is shown.
eng::Text* keyed(eng::Text* label);
// The same for a button's or a toggle's caption.
eng::Button* keyed(eng::Button* b);
eng::Toggle* keyed(eng::Toggle* t);

namespace palette {
inline const eng::Color panel{0.12f, 0.14f, 0.18f, 1.f};
inline const eng::Color sheet{0.09f, 0.1f, 0.13f, 1.f};
inline const eng::Color button{0.25f, 0.45f, 0.75f, 1.f};
inline const eng::Color close{0.7f, 0.25f, 0.25f, 1.f};
inline const eng::Color bar{0.3f, 0.8f, 0.35f, 1.f};
inline const eng::Color toggle{0.35f, 0.35f, 0.4f, 1.f};
inline const eng::Color mark{0.95f, 0.8f, 0.2f, 1.f};
inline const eng::Color text{1.f, 1.f, 1.f, 1.f};
inline const eng::Color darkText{0.1f, 0.1f, 0.12f, 1.f};  // on a light button
}  // namespace palette

}  // namespace content::ui
