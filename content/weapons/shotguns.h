// Builds the shotguns of the shotgun part set: a pump gun, a lever-action
// gun and a semi-automatic gun whose handle runs forward by itself, each on
// the shotgun trigger, its action, its safety and the loose shell dragged
// into its loading port, the pump and the semi-automatic gun with the
// loading gate of their tube. No catalogue row carries them; each is
// registered under "Weapons/Shotgun/" + its name and shown with
// `--template`.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace content::weapons {

enum class ShotgunAction { Pump, Lever, SpringBack };

struct ShotgunModel {
  const char* name;  // the root's name and the last part of the template path
  ShotgunAction action = ShotgunAction::Pump;
  int capacity = 5;  // shells in the tube
  float fireRate = 0.12f;
  bool semiAuto = false;    // one shot a pull
  bool spas = false;        // fires only with the gate closed and the action forward
  bool winchester = false;  // the lever-action model: its recoil, the gate open from the start
  bool gate = true;         // the tube's loading gate "clip"
  bool clipButton = false;  // the gate's release-button model
};

eng::Object* buildShotgun(const ShotgunModel& m);
// The tube's loading gate "clip" (the shotgun set's), its place and size in
// the weapon's plane; the pump shotgun of its control set carries it too.
eng::Object* buildLoadingGate(eng::Object* root, glm::vec2 at, glm::vec2 size);
std::string shotgunPath(const ShotgunModel& m);
void registerShotguns(eng::Engine& e);

}  // namespace content::weapons
