/*
 * Holds the rule for spending a round and finds the text that shows the count.
 */
#include "weapon_kit/round_counter.h"

#include "shell/main_init.h"

namespace mech {

int decremented(int count) {
  if (main_init::_unlimitAmmo) return count;
  // At 0 the subtraction gives -1, so 0 is returned.
  return count - 1 < 0 ? 0 : count - 1;
}

eng::Text* counterText() {
  eng::Object* o = eng::Find("txt_bullets_num");
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

eng::Text* counterTextOrLog() {
  eng::Text* t = counterText();
  if (!t) eng::Log::error("Couldn't find an object with tag 'txt_bullets_num' . ");
  return t;
}

}  // namespace mech
