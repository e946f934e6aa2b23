/*
 * Refreshes the counter text every frame and, at zero rounds, clears the chamber flag through the
 * handle looked up once in Start.
 */
#include "weapon_kit/bullets_no.h"

#include <string>

#include "weapon_kit/slide_handle.h"

void bulletsNo::Start() {
  repetir_ = eng::Find("rel_button");
  RoundCounter::Start();
}

void bulletsNo::Update() {
  if (newWeapons) {
    if (eng::Text* t = text_.get())
      t->text = std::to_string(mech::shared::controllerRounds) + "/" +
                std::to_string(mech::shared::controllerMagazine);
    // Leaves before the empty-count rule, so this mode never clears handleChambered.
    return;
  }
  show(text_.get());
  if (Bullets != 0) return;
  eng::Object* handle = repetir_.get();
  auto* h = handle ? handle->GetComponent<mech::SlideHandle>() : nullptr;
  if (h && !h->staysWhereReleased) mech::shared::handleChambered = false;
}
