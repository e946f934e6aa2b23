// Pointer events of the screen-space UI.
//
// Every pointer, not only the primary one, is tested against the UI in the
// pointer phase, before the collider touch steps; the UI does not consume the
// pointer, so a tap on a button is also a game touch. The element hit is the
// topmost enabled graphic that is a raycast target on an active object
// (canvas sorting order, then drawing order). Each event goes to the nearest
// object, from the element hit up through its parents, with an enabled
// component implementing that event's handler; every such component there
// gets it.
//
// For a touch: enter, then down, in the frame it goes down; exit after up in
// the frame it goes up. Up goes to what got the down; click only when the
// release is over what got the down. A drag begins once the pointer is
// kDragThreshold pixels from where it went down; when another object takes
// the drag (a scroll view under a button), the pressed one gets its up at
// once and no click.
//
// One text field at a time is edited (see InputField): after the pointer
// events of a frame it takes the frame's typed text, then Backspace, then
// Return, which ends the edit. A pointer going down on anything but that
// field ends the edit before its own events.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace eng {

class Canvas;
class Graphic;
class InputField;
class InputModule;
struct Pointer;

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.f};       // pixels, origin bottom-left
  glm::vec2 pressPosition{0.f};  // where it went down
  glm::vec2 delta{0.f};          // since the previous frame
};

class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

class UiModule : public Module {
 public:
  static constexpr float kDragThreshold = 10.f;  // pixels

  UiModule();
  uint64_t add(Canvas* c);  // gives the canvas its wake order
  void remove(Canvas* c);
  // The topmost raycast target under a screen point; null for none.
  Object* hitAt(glm::vec2 screen) const;
  // The same found again from the objects, not from the last answer kept.
  Object* freshHitAt(glm::vec2 screen) const;
  // Places every canvas again (after a change of screen size).
  void layoutAll();
  void dispatch(const InputModule& in);
  void frameBegin() override;

  // The text field being edited, if any.
  InputField* editing() const { return editing_.get(); }
  // Ends the edit of any other field first.
  void beginEdit(InputField* f);
  // Ends the edit with the field's end-of-edit event.
  void finishEdit();
  // Forgets the edit of a field that went away, without its event.
  void dropEdit(const InputField* f);

 private:
  struct Track {
    Ref<Object> hover, press, click, drag;
    bool dragging = false;
  };
  // A graphic the last hit test read, as it was then.
  struct Seen {
    const Graphic* graphic;
    bool raycastTarget;
  };
  // The last hit test's answer, reused for the same point while nothing it
  // read has changed.
  struct LastHit {
    bool valid = false;
    glm::vec2 at{0.f};
    uint64_t changes = 0;
    std::vector<Canvas*> order;
    std::vector<Seen> seen;
    Object* hit = nullptr;
  };
  Object* hitAt(glm::vec2 screen, bool reuse) const;
  static Object* topmost(Object* o, glm::vec2 p, std::vector<Seen>& seen);
  bool stillSeen() const;
  void hover(Track& t, Object* hit, const PointerEvent& e);
  void dragStep(Track& t, const PointerEvent& e);
  void edit(const InputModule& in);

  std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> order_;  // hitAt's, kept between frames for its room
  mutable LastHit last_;
  std::map<int, Track> tracks_;  // by pointer id
  Ref<InputField> editing_;
  uint64_t nextWake_ = 1;
  int laidOutWidth_ = -1, laidOutHeight_ = -1;
};

}  // namespace eng
