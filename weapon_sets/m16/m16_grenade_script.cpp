// The grenade's own steps in the design of the dragged rounds.
#include "weapon_sets/m16/m16_grenade_reload.h"
#include "weapon_sets/m16/m16_grenade_trigger_script.h"
#include "weapon_sets/parts.h"

bool m16_grenade_script::mayLoad() { return m16_grenade_reload::m16_grenade_reloaded; }

void m16_grenade_script::seated() { StartRoutine("ShowShellPart", ShowShellPart()); }

// It is seen in the open breech a moment after it has come to rest.
eng::Routine m16_grenade_script::ShowShellPart() {
  co_await eng::Seconds(0.297);
  mech::showSprite(look_.object(m16_grenade_reload::kShellPart), true);
}

void m16_grenade_script::armed() {
  mech::oneShot(roundSource(), Grenade_In);
  granade_loaded = true;
}

// A case still in the breech clicks; so does a grenade already in it.
void m16_grenade_script::DodajMetak() {
  if (m16_grenade_trigger_script::fired)
    mech::oneShot(roundSource(), Locked);
  else
    UbaciMetak();
  if (granade_loaded) mech::oneShot(roundSource(), Locked);
}
