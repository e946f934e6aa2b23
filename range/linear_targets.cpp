/*
 * Sends pooled targets sliding to a shared goal, one per interval. OnEnable stores the goal and
 * pool size that the endless Slide loop uses, and Move hands each target its own sliding routine.
 */
#include "range/linear_targets.h"

#include "range/motion.h"

const ArcadeTarget::Rules& LinearTarget::rules() const {
  static const Rules kRules{.coloured = true, .scales = {3, 2, 1.5f}, .anyHitDestroys = false};
  return kRules;
}

void LinearTarget::Move(float pos_x, float pos_y, float speed) {
  if (move_.running()) StopRoutine(move_);
  move_ = StartRoutine("Sliding", Sliding({pos_x, pos_y}, speed));
}

eng::Routine LinearTarget::Sliding(glm::vec2 goal, float speed) {
  eng::Object& o = gameObject();
  // Exact comparison works because the last step lands on the goal itself instead of passing it.
  while (o.position().x != goal.x) {
    range::stepToward(o, goal, speed);
    co_await eng::NextFrame();
  }
}

void LinearTargetControl::OnEnable() {
  if (eng::Object* goal = gameObject().child(0)) moveToPos = goal->position();
  targetsLength = static_cast<int>(targets.size());
}

void LinearTargetControl::SpawnTargets() { StartRoutine("Slide", Slide()); }

eng::Routine LinearTargetControl::Slide() {
  for (;;) {
    if (eng::Object* t = poolObject(targetControl)) {
      t->SetActive(true);  // one still in view keeps its hit points
      t->setPosition(gameObject().position());
      if (auto* target = t->GetComponent<LinearTarget>())
        target->Move(moveToPos.x, moveToPos.y, targetMoveSpeed);
    }
    // Moves on even when the slot gave no object; a pool of three runs 0, 1, 2, 0.
    if (++targetControl >= targetsLength) targetControl = 0;
    co_await eng::Seconds(spawnTime);
  }
}
