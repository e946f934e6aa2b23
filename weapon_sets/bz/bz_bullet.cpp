// The rocket's own steps in the design of the dragged rounds.
#include "weapon_sets/bz/bz_trigger.h"
#include "weapon_sets/parts.h"

void bz_bullet::created() { bz_loaded = false; }

void bz_bullet::loadBegun() {
  bz_trigger::showCount(true);
  bz_trigger::fired = false;
}

// Its own source sounds it home.
void bz_bullet::armed() {
  if (eng::AudioSource* s = roundSource()) s->play();
  granade_loaded = true;
  bz_trigger::showCount(true);
  bz_loaded = true;
}

// The button's load is armed once more by the button.
void bz_bullet::DodajMetak() {
  if (granade_loaded) {
    mech::oneShot(roundSource(), Locked);
    return;
  }
  UbaciMetak();
  arm(cekajZvuk2);
}
