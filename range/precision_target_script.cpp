#include "range/precision_target_script.h"

#include "range/motion.h"

void PrecisionTargetScript::CalculateBounds() {
  const float s = gameObject().localScale().x;
  leftX = -2 * s;
  rightX = 2 * s;
  // Taken from this frame and kept: the speed depends on the frame rate.
  moveSpeed = s * eng::Time::deltaTime();
  StopRoutine("Move");
  StartRoutine("Move", Move());
}

eng::Routine PrecisionTargetScript::Move() {
  eng::Object& t = gameObject();
  if (!(leftX < rightX) || !(moveSpeed > 0)) co_return;  // a target of no size stands still
  for (;;) {
    while (t.position().x > leftX) {
      glm::vec3 p = t.position();
      t.setPosition(range::moveTowards(p, {leftX, p.y, 1}, moveSpeed));
      co_await eng::NextFrame();
    }
    while (t.position().x < rightX) {
      glm::vec3 p = t.position();
      t.setPosition(range::moveTowards(p, {rightX, p.y, 1}, moveSpeed));
      co_await eng::NextFrame();
    }
  }
}
