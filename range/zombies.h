// Mode 3, approaching zombies. The ZombieSpawner (on the range controller's
// object) sends the zombies of its pool one after another: each appears at
// an off point, walks to a start point, then on toward an end point growing
// as it comes near, and is gone when it gets there.
#pragma once

#include <glm/glm.hpp>

#include "range/arcade_spawner.h"
#include "range/arcade_target.h"

class ZombieScript : public ArcadeTarget {
  ENG_COMPONENT(ZombieScript)
 public:
  glm::vec2 startPos{0.f}, endPos{0.f};
  float speed = 0;
  float scale = 1;
  glm::vec2 maxScale{1.f};
  float scalingSpeed = 0;

  // Puts the zombie at the off point, dressed, and begins its walk (ending
  // the one under way).
  void InitializeZombie(float offPos_x, float offPos_y, float startPos_x, float startPos_y, float endPos_x,
                        float endPos_y, float speed, float maxScale);

 protected:
  const Rules& rules() const override;
  void onDestroyed() override;

 private:
  eng::Routine Walk();
};

class ZombieSpawner : public ArcadeSpawner {
  ENG_COMPONENT(ZombieSpawner)
 public:
  std::vector<eng::Ref<eng::Object>> zombies;
  std::vector<glm::vec2> zombieOffPos, zombieStartPos, zombieEndPos;
  float zombieSpeed = 1;
  float maxScale = 2;
  int zombiesUsed = 0;
  float waitTime = 0;
  int zombiesLength = 0, offLength = 0, startLength = 0, endLength = 0;

  void SpawnZombies();
  static eng::OpTable MakeOps() { return {{"SpawnZombies", &ZombieSpawner::SpawnZombies}}; }

 protected:
  std::vector<eng::Ref<eng::Object>>& pool() override { return zombies; }

 private:
  eng::Routine Send();
};
