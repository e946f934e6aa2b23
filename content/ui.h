// Building blocks of the screen-space UI: canvases, panels, labels and
// controls, placed by their centre's offset from the parent's centre, each
// with a size and a colour so that a drawing without art tells them apart.
#pragma once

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

namespace palette {
inline const eng::Color panel{0.12f, 0.14f, 0.18f, 0.95f};
inline const eng::Color button{0.25f, 0.45f, 0.75f, 1.f};
inline const eng::Color close{0.7f, 0.25f, 0.25f, 1.f};
inline const eng::Color bar{0.3f, 0.8f, 0.35f, 1.f};
inline const eng::Color toggle{0.35f, 0.35f, 0.4f, 1.f};
inline const eng::Color mark{0.95f, 0.8f, 0.2f, 1.f};
inline const eng::Color text{1.f, 1.f, 1.f, 1.f};
}  // namespace palette

}  // namespace content::ui
