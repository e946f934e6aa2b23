/*
 * Turns the primary pointer's state into touch operations, once per run. A ray finds the object
 * under the pointer, and two references carry over between runs: the object the press began on and
 * the one the pointer is over. A press fixes the first until release, while the second follows the
 * pointer.
 */
#include "engine/touch_router.h"

#include "engine/camera.h"
#include "engine/input.h"

namespace eng {

namespace TouchOp {
OpId down() {
  static const OpId id = opId("OnTouchDown");
  return id;
}
OpId over() {
  static const OpId id = opId("OnTouchOver");
  return id;
}
OpId drag() {
  static const OpId id = opId("OnTouchDrag");
  return id;
}
OpId up() {
  static const OpId id = opId("OnTouchUp");
  return id;
}
OpId upAsButton() {
  static const OpId id = opId("OnTouchUpAsButton");
  return id;
}
OpId enter() {
  static const OpId id = opId("OnTouchEnter");
  return id;
}
OpId exit() {
  static const OpId id = opId("OnTouchExit");
  return id;
}
}  // namespace TouchOp

bool raycast(const Ray& ray, TouchHit& out) {
  bool any = false;
  for (TouchSource* s : E().touchSources()) {
    TouchHit h;
    // The first hit is taken without comparing, as out holds no result yet. On equal distances the
    // earlier source wins.
    if (s->nearestHit(ray, h) && (!any || h.distance < out.distance)) {
      out = h;
      any = true;
    }
  }
  return any;
}

Object* touchedAt(glm::vec2 screen) {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  TouchHit hit;
  return raycast(cam->screenPointToRay(screen), hit) ? hit.object : nullptr;
}

void sendTouch(Object* o, OpId op) {
  if (!o || !o->activeInHierarchy() || o->destroyMarked()) return;
  o->forEachComponent<Component>([&](Component* c) {
    if (!c->enabled()) return;
    if (const OpEntry* e = c->ops().find(op)) E().guarded("touch", c, [&] { E().callEntry(*c, *e, Arg{}); });
  });
}

void TouchRouter::moveOver(Object* hit) {
  if (over_.get() == hit) return;
  Object* old = over_.get();
  // Stored before the sends, so a handler that asks over() already gets the new object.
  over_ = hit;
  sendTouch(old, TouchOp::exit());
  sendTouch(hit, TouchOp::enter());
}

void TouchRouter::run(const InputModule& in) {
  const Pointer* p = in.primary();
  if (!p || (!p->held() && !p->ended())) {
    moveOver(nullptr);
    return;
  }
  if (p->began()) {
    Object* hit = touchedAt(p->position);
    moveOver(hit);
    press_ = hit;
    sendTouch(hit, TouchOp::down());
    sendTouch(over_.get(), TouchOp::over());
    return;
  }
  if (p->held()) {
    moveOver(touchedAt(p->position));
    sendTouch(over_.get(), TouchOp::over());
    sendTouch(press_.get(), TouchOp::drag());
    return;
  }
  // Looked up before any handler runs, so what OnTouchUp moves or hides cannot change whether this
  // counts as a click.
  Object* hit = touchedAt(p->position);
  Object* pressed = press_.get();
  press_ = nullptr;
  sendTouch(pressed, TouchOp::up());
  // A cancelled press gets its up but never this one, and neither does a release over another
  // object.
  if (p->phase == PointerPhase::Ended && pressed && hit == pressed) sendTouch(pressed, TouchOp::upAsButton());
  moveOver(nullptr);  // exit after up
}

}  // namespace eng
