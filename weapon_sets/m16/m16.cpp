// What the M16 does beyond the design of its set.
#include "weapon_sets/m16/m16_panel_up_down_open_close.h"
#include "weapon_sets/parts.h"

namespace sets {

void m16::magazineOut() { m16_reload_script::m16_reloaded = false; }

// Whatever the cover was, fire opens it and safe closes it.
void m16::safetySwitched(m16_lock& safety) {
  m16_panel_up_down_open_close::m16_panel_opened = m16_lock::m16_fire;
  m16_panel_up_down_open_close::show(m16_lock::m16_fire, safety.Panel_Open_Closed);
}

}  // namespace sets

namespace sets {

bool m16::coverOpen() { return m16_panel_up_down_open_close::m16_panel_opened; }

bool m16::fingerOnParts() {
  return m16_panel_up_down_open_close::pDole || m16_lock::pDole || m16_clip_script::pDole;
}

}  // namespace sets
