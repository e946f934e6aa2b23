// Mode 6, launched ducks. The DuckManager throws the ducks of its pool one
// after another, every spawnTime seconds, from a launch point at random
// toward that point's child; a duck shrinks as it flies away, and any hit
// brings it down.
#pragma once

#include "range/arcade_spawner.h"
#include "range/arcade_target.h"

class DuckScript : public ArcadeTarget {
  ENG_COMPONENT(DuckScript)
 public:
  bool scaleDown = false;  // the shrinking has begun

  void OnEnable() override;

 protected:
  const Rules& rules() const override;

 private:
  eng::Routine Shrink();
};

class DuckManager : public ArcadeSpawner {
  ENG_COMPONENT(DuckManager)
 public:
  std::vector<eng::Ref<eng::Object>> ducks;
  std::vector<eng::Ref<eng::Object>> duckPos;  // launch points, each with a child giving the way
  float spawnTime = 2;
  int duckCtl = 0;      // the next duck of the pool
  int duckPosCtrl = 0;  // the launch point drawn last
  int ducksLength = 0, duckPosLength = 0;

  void GenerateDucks();

  void OnEnable() override;
  static eng::OpTable MakeOps() { return {{"GenerateDucks", &DuckManager::GenerateDucks}}; }

 protected:
  std::vector<eng::Ref<eng::Object>>& pool() override { return ducks; }

 private:
  eng::Routine Launch();
};
