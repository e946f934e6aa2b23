// The lever-action rifle's lever: its back stroke cocks the hammer, throws
// out what is chambered and is where the rifle paces interstitials.
#include "shell/main_init.h"
#include "weapon_kit/feed.h"
#include "weapon_sets/parts.h"

void wn_reload_part::forwardDone() {
  wn_trigger::shooted = false;
  mech::showSprite(eng::Find("BulletSprite"), count() != 0);
}

void wn_reload_part::backDone() {
  eng::Object* round = eng::Find("BulletSprite");
  if (count() <= 1 && wn_OnceReloaded) mech::showSprite(round, false);
  if (wn_trigger::shooted && count() >= 1) mech::showSprite(round, true);
  if (!wn_back_trigger::wn_b_trigger) {
    mech::playClip(look_.component<eng::Animation>(sets::wn::hammer.object), sets::wn::hammer.clip);
    wn_back_trigger::wn_b_trigger = true;
  }
  // A case: the fired flag stays up until the lever closes.
  if (wn_trigger::wn_clicked && !wn_OnceReloaded) throwCase();
  if (wn_OnceReloaded && count() >= 1) {
    if (!wn_trigger::wn_clicked) takeRound();
    throwRound();
    eng::Log::info("Meci");
  }
  if (mech::interstitialDue(wn_trigger::P, winchester_bullets::max_bullets)) {
    eng::SendMessage(eng::Find("_init"), main_init::kSarzerReklama, {}, eng::Receiver::Required);
    wn_trigger::P = 0;
  }
}

eng::OpUses wn_reload_part::MakeUses() { return {.messages = {{"_init", main_init::kSarzerReklama}}}; }
