// Mode 2, rising balloons. The BalloonSpawner (on the range controller's
// object) lets the balloons of its pool go one after another, from one of
// the first 16 spawn points at random, with a pull that makes them rise.
#pragma once

#include <glm/glm.hpp>

#include "range/arcade_spawner.h"
#include "range/arcade_target.h"

class BallonTargetScript : public ArcadeTarget {
  ENG_COMPONENT(BallonTargetScript)
 public:
  void OnEnable() override { rollHitPoints(); }

 protected:
  const Rules& rules() const override;
};

class BalloonSpawner : public ArcadeSpawner {
  ENG_COMPONENT(BalloonSpawner)
 public:
  static constexpr int kSpawnPoints = 16;  // the points used; the list holds at least this many
  std::vector<eng::Ref<eng::Object>> ballons;
  std::vector<glm::vec3> ballooonSpawnPositions;
  int ballonsUsed = 0;
  float waitTime = 0;
  int balloonLength = 0;

  void SpawnBalloons();
  static eng::OpTable MakeOps() { return {{"SpawnBalloons", &BalloonSpawner::SpawnBalloons}}; }

 protected:
  std::vector<eng::Ref<eng::Object>>& pool() override { return ballons; }

 private:
  eng::Routine LetGo();
};
