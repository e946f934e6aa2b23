/*
 * Hands out the pool's clouds in turn: Update starts one when none drifts, GenerateCloud prepares
 * it and calls its Move, and ClearSkies resets the counters.
 */
#include "range/cloud_manager_script.h"

#include "range/clouds_script.h"

void CloudManagerScript::Update() {
  if (activeClouds == 0) GenerateCloud();
}

void CloudManagerScript::GenerateCloud() {
  if (activeClouds == kMostDrifting || clouds.empty()) return;
  ++activeClouds;
  if (cloudCtrl > static_cast<int>(clouds.size()) - 1) cloudCtrl = 0;
  if (CloudsScript* cloud = clouds[static_cast<size_t>(cloudCtrl)].get()) {
    cloud->gameObject().SetActive(true);
    cloud->StopAllRoutines();
    // The ends and the manager have to be set before Move, which returns at once without a
    // manager.
    cloud->leftPosition = leftPosition;
    cloud->rightPosition = rightPosition;
    cloud->manager = this;
    cloud->Move();
  }
  ++cloudCtrl;
}

void CloudManagerScript::ClearSkies() {
  for (auto& c : clouds)
    if (CloudsScript* cloud = c.get()) {
      cloud->gameObject().SetActive(false);
      cloud->gameObject().setPosition(leftPosition);
    }
  activeClouds = 0;
  cloudCtrl = 0;
}
