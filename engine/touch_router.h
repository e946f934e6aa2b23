// Collider touch steps: the primary pointer against whatever a ray from the
// main camera through it hits first (3D touch colliders, 2D shapes).
//
// The steps are operations by fixed name in each component's table, sent to
// the enabled components of the object hit, so a tool button can send the
// very same names:
//   OnTouchEnter / OnTouchExit   the held pointer comes over / leaves it
//   OnTouchDown                  the press began on it
//   OnTouchOver                  each frame the pointer is held over it, the press frame included
//   OnTouchDrag                  each frame after the press frame while the press that began on it is held
//   OnTouchUp                    that press ends (release or cancel), wherever the pointer is
//   OnTouchUpAsButton            that press is released over it
// In one frame: exit, enter, down, over, drag; on release up, up-as-button, exit.
#pragma once

#include <glm/glm.hpp>

#include "engine/ops.h"
#include "engine/ref.h"
#include "engine/touch.h"

namespace eng {

class Object;
class InputModule;

namespace TouchOp {
OpId down();
OpId over();
OpId drag();
OpId up();
OpId upAsButton();
OpId enter();
OpId exit();
}  // namespace TouchOp

// The nearest hit among every registered touch source.
bool raycast(const Ray& ray, TouchHit& out);
// The object a screen point touches through the main camera; null for none.
Object* touchedAt(glm::vec2 screen);
// Calls the operation on the enabled components of the object that have it.
void sendTouch(Object* o, OpId op);

class TouchRouter {
 public:
  void run(const InputModule& in);
  Object* pressed() const { return press_.get(); }  // the press under way began on it
  Object* over() const { return over_.get(); }

 private:
  void moveOver(Object* hit);
  Ref<Object> press_;
  Ref<Object> over_;
};

}  // namespace eng
