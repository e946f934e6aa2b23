// Mode 7, moles. The MoleManager sends waves of moles up out of their holes:
// each wave a few moles, never more than are down at the time; a mole comes
// up to its "UpPos", waits, goes down again and is hidden. A mole falls to
// a single hit and is always worth 3.
#pragma once

#include <glm/glm.hpp>

#include "range/arcade_spawner.h"
#include "range/arcade_target.h"

class MoleScript : public ArcadeTarget {
  ENG_COMPONENT(MoleScript)
 public:
  static constexpr int kPoints = 3;
  glm::vec2 upPos{0.f}, initialPos{0.f};
  float moveSpeed = 1;

  void GoUp(float waitTime);

  void Awake() override;
  void OnEnable() override;
  static eng::OpTable MakeOps() {
    return {{"ReduceHP", &ArcadeTarget::ReduceHP}, {"GoUp", &MoleScript::GoUp}};
  }

 protected:
  const Rules& rules() const override;
  void onDestroyed() override;
  bool ownChild(const eng::Object& child) const override { return child.name() == "UpPos"; }

 private:
  eng::Routine UpAndDown(float waitTime);
};

class MoleManager : public ArcadeSpawner {
  ENG_COMPONENT(MoleManager)
 public:
  std::vector<eng::Ref<eng::Object>> moles;
  int minMoles = 1, maxMoles = 3;  // a wave has minMoles to maxMoles - 1
  float minMoleWaitTime = 1, maxMoleWaitTime = 2;
  float moveSpeed = 1;
  float minSpawnTime = 1, maxSpawnTime = 2;
  float moleSpawnTime = 0, moleWaitTime = 0;
  int numberOfMoles = 0, i = 0, moleCtrl = 0;
  int molesLength = 0;

  void GenerateMoles();

  void OnEnable() override;
  static eng::OpTable MakeOps() { return {{"GenerateMoles", &MoleManager::GenerateMoles}}; }

 protected:
  std::vector<eng::Ref<eng::Object>>& pool() override { return moles; }

 private:
  eng::Routine Waves();
};
