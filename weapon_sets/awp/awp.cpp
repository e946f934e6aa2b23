// The bolt-action sniper's bolt, and what its magazine does beyond the design
// of its set.
#include "weapon_sets/parts.h"

namespace sets {

bool awp::keepsChamberedRound() { return awp_reload::awp_Once_Reloaded && !awp_trigger::awp_clicked; }

}  // namespace sets

void awp_reload::forwardDone() { mech::showSprite(eng::Find("BulletSprite"), count() >= 1); }

// A live cartridge thrown out is lost; a fired case leaves the chamber
// marked loaded, which an empty magazine's count clears at once.
void awp_reload::backDone() {
  if (count() <= 1 && awp_Once_Reloaded) mech::showSprite(eng::Find("BulletSprite"), false);
  if (awp_Once_Reloaded && count() >= 1) {
    takeRound();
    throwRound();
  }
  if (awp_trigger::awp_clicked) {
    throwCase();
    awp_trigger::awp_clicked = false;
    awp_Once_Reloaded = true;
  }
}
