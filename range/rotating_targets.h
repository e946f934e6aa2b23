// Mode 4, pop-up targets. The RotatingTargetManager (on the range
// controller's object) raises holders of its pool at random, at most four
// up at a time; each holder's child is a target that goes down again after
// 4 to 7 seconds, or when it is destroyed: its holder plays "GoDown" and
// is hidden 0.75 s later, hittable until then.
#pragma once

#include "range/arcade_spawner.h"
#include "range/arcade_target.h"

class RotatingTargetScript : public ArcadeTarget {
  ENG_COMPONENT(RotatingTargetScript)
 public:
  float randomTimeBeforeDeactivation = 0;

  void OnEnable() override;

 protected:
  const Rules& rules() const override;
  void onDestroyed() override;

 private:
  void goDown();
  eng::Routine TimedRemoval();
  eng::Routine Removal();
};

class RotatingTargetManager : public ArcadeSpawner {
  ENG_COMPONENT(RotatingTargetManager)
 public:
  std::vector<eng::Ref<eng::Object>> targets;  // the holders
  float spawnTime = 2;
  int targetControl = 0;
  int activeTargets = 0;
  int targetsLength = 0;

  void GenerateTargets();
  static eng::OpTable MakeOps() { return {{"GenerateTargets", &RotatingTargetManager::GenerateTargets}}; }

 protected:
  std::vector<eng::Ref<eng::Object>>& pool() override { return targets; }

 private:
  eng::Routine Generation();
  eng::Routine Retry();
};
