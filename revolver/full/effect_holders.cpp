/*
 * Lowers the controller's shot flag each frame and, a tenth of a second after each enabling, shows
 * or hides the split object according to the player's particle setting.
 */
#include "revolver/full/effect_holders.h"

#include "revolver/full/guncontrol.h"
#include "shell/main_init.h"
#include "weapon_kit/part_kit.h"

namespace {

constexpr double kSplitWait = 0.05;  // twice

}  // namespace

void gunflash::Update() {
  if (guncontrol::fireend) guncontrol::fireend = false;
}

void gunshake::Start() { animeshake = gameObject().GetComponent<eng::Animator>(); }

void gunshake::OnEnable() { StartRoutine("split", split()); }

eng::Routine gunshake::split() {
  co_await eng::Seconds(kSplitWait);
  co_await eng::Seconds(kSplitWait);
  mech::showSprite(SplitGO.get(), main_init::checkKontrole_b[Flag::kParticles2]);
}
