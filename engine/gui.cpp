/*
 * Records each control call of a pass and decides whether a button was pressed. The functions in
 * Gui forward to the module, draw() empties the record for the new pass, and frameEnd() drops an
 * unused press request.
 */
#include "engine/gui.h"

#include "engine/input.h"

namespace eng {

namespace Gui {
bool button(const GuiRect& r, std::string_view label) { return E().need<GuiModule>().button(r, label); }
void textArea(const GuiRect& r, std::string_view text) { E().need<GuiModule>().textArea(r, text); }
}  // namespace Gui

const GuiModule::Call* GuiModule::find(std::string_view text) const {
  // Looks at buttons and text areas alike. The pointer goes into calls_, so it holds only until
  // the next control or draw().
  for (auto& c : calls_)
    if (c.text == text) return &c;
  return nullptr;
}

bool GuiModule::clickedBy(const GuiRect& r) const {
  auto* in = E().module<InputModule>();
  if (!in) return false;
  float h = static_cast<float>(E().screen().height);
  for (size_t i = 0; i < in->pointerCount(); ++i) {
    const Pointer& p = in->pointerAt(i);  // only a touch ends
    // Pointers count y upwards and rectangles downwards: on a screen 600 high, a pointer at y =
    // 580 is at 20 here.
    if (p.phase == PointerPhase::Ended && r.contains(p.position.x, h - p.position.y) &&
        r.contains(p.pressPosition.x, h - p.pressPosition.y))
      return true;
  }
  return false;
}

bool GuiModule::button(const GuiRect& r, std::string_view label) {
  bool pressed = clickedBy(r);
  // Once taken, the request leaves later buttons with the same label alone.
  if (hasPending_ && !pendingTaken_ && label == pending_) pressed = pendingTaken_ = true;
  calls_.push_back({Kind::Button, r, std::string(label), pressed});
  return pressed;
}

void GuiModule::textArea(const GuiRect& r, std::string_view text) {
  calls_.push_back({Kind::TextArea, r, std::string(text), false});
}

void GuiModule::draw() { calls_.clear(); }

// pendingTaken_ stays as it is, so lastPressTaken() can still be asked after the frame.
void GuiModule::frameEnd() { hasPending_ = false; }

}  // namespace eng
