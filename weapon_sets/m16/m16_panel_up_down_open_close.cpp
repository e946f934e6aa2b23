/*
 * Toggles the cover on release and swaps its two sprites to match.
 */
#include "weapon_sets/m16/m16_panel_up_down_open_close.h"

void m16_panel_up_down_open_close::OnTouchUp() {
  pDole = false;
  // Set before show(), which plays the sound on this same source.
  mech::setPitch(look_.component<eng::AudioSource>(kClosed), 1.15f);
  m16_panel_opened = !m16_panel_opened;
  show(m16_panel_opened, Panel_Open_Closed);
}

void m16_panel_up_down_open_close::show(bool open, const std::shared_ptr<eng::AudioClip>& sound) {
  eng::Object* closed = eng::Find(kClosed);
  mech::showSprite(closed, !open);
  mech::showSprite(eng::Find(kOpen), open);
  mech::oneShot(closed ? closed->GetComponent<eng::AudioSource>() : nullptr, sound);
}
