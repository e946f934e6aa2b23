// The immediate-mode GUI pass (the debug console): controls drawn by calls
// made inside OnGUI, each frame anew. Rectangles are pixels from the screen's
// top-left corner, y down. Headless the calls of the last pass are recorded,
// and a test can press a button by its label.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace eng {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(float px, float py) const {
    return px >= x && py >= y && px <= x + width && py <= y + height;
  }
};

namespace Gui {
// True in the pass in which the button was pressed: a pointer released over
// it that went down over it, or a press asked for by label.
bool button(const GuiRect& r, std::string_view label);
void textArea(const GuiRect& r, std::string_view text);
}  // namespace Gui

class GuiModule : public Module {
 public:
  enum class Kind { Button, TextArea };
  struct Call {
    Kind kind;
    GuiRect rect;
    std::string text;
    bool pressed = false;
  };
  const std::vector<Call>& calls() const { return calls_; }  // of the last pass
  const Call* find(std::string_view text) const;
  // The first button with this label in the next pass is pressed.
  void pressNext(std::string label) {
    pending_ = std::move(label), pendingTaken_ = false, hasPending_ = true;
  }
  bool lastPressTaken() const { return pendingTaken_; }

  bool button(const GuiRect& r, std::string_view label);
  void textArea(const GuiRect& r, std::string_view text);
  void draw() override;      // a new pass begins (the GUI steps follow the modules' drawing)
  void frameEnd() override;  // a press no button took is dropped

 private:
  bool clickedBy(const GuiRect& r) const;
  std::vector<Call> calls_;
  std::string pending_;
  bool hasPending_ = false;
  bool pendingTaken_ = false;
};

}  // namespace eng
