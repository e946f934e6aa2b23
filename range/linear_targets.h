// Mode 1, sliding targets. A LinearTargetControl sends the targets of its
// pool one after another, every spawnTime seconds, from its own place to
// its goal (its child 0); a target that arrives stays there until it is
// shot or its turn comes again, when it slides again from the start with
// the hit points it has left.
#pragma once

#include <glm/glm.hpp>

#include "range/arcade_spawner.h"
#include "range/arcade_target.h"

class LinearTarget : public ArcadeTarget {
  ENG_COMPONENT(LinearTarget)
 public:
  // Slides in a straight line toward (pos_x, pos_y) at speed units a
  // second, never past it; a new move replaces the one under way.
  void Move(float pos_x, float pos_y, float speed);

  void OnEnable() override { rollHitPoints(); }

 protected:
  const Rules& rules() const override;

 private:
  eng::Routine Sliding(glm::vec2 goal, float speed);
  eng::RoutineHandle move_;
};

class LinearTargetControl : public ArcadeSpawner {
  ENG_COMPONENT(LinearTargetControl)
 public:
  std::vector<eng::Ref<eng::Object>> targets;
  float targetMoveSpeed = 3;
  float spawnTime = 3;
  glm::vec3 moveToPos{0.f};
  int targetControl = 0;  // the next target of the pool
  int targetsLength = 0;

  void SpawnTargets();

  void OnEnable() override;
  static eng::OpTable MakeOps() { return {{"SpawnTargets", &LinearTargetControl::SpawnTargets}}; }

 protected:
  std::vector<eng::Ref<eng::Object>>& pool() override { return targets; }

 private:
  eng::Routine Slide();
};
