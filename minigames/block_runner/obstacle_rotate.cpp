/*
 * Resets the obstacle on each enable and turns its part every frame while rotate holds. OnEnable
 * sets that flag and starts the chosen animator state, and Update does the spinning by itself, so
 * an obstacle without an animator still turns.
 */
#include "minigames/block_runner/obstacle_rotate.h"

#include "engine/animator.h"
#include "engine/random.h"

namespace {

constexpr float kSpinDegrees = 7.25f;  // a frame, counter-clockwise

// Each movement flag and the animator state it plays, first match wins.
struct Movement {
  // Pointing at the member lets one loop test all the flags; the table's order is their priority.
  bool ObstacleRotate::*flag;
  const char* state;
};
constexpr Movement kMovements[] = {
    {.flag = &ObstacleRotate::moveLeftRight, .state = "ObstacleMoveLeftRight"},
    {.flag = &ObstacleRotate::moveUpDown, .state = "ObstacleMoveUpDown"},
    {.flag = &ObstacleRotate::moveLeftRightInMiddle, .state = "ObstacleMoveLeftRightInMiddle"},
    {.flag = &ObstacleRotate::moveUpDownWholeScreen, .state = "ObstacleMoveUpDownWholeScreen"},
};

}  // namespace

void ObstacleRotate::OnEnable() {
  rotate = true;
  auto* animator = gameObject().GetComponent<eng::Animator>();
  if (!animator) return;  // an obstacle without movements
  for (const Movement& m : kMovements) {
    if (!(this->*m.flag)) continue;
    animator->setEnabled(true);
    animator->play(m.state, eng::Random::value());
    return;
  }
  // Reached when no flag is set.
  animator->setEnabled(false);
}

void ObstacleRotate::Update() {
  if (!rotate) return;
  if (eng::Object* part = rotatingTransform.get()) part->rotate({0, 0, 1}, kSpinDegrees);
}
