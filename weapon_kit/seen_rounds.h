// The last four rounds of a tube or box magazine seen through its
// see-through side, the sprites "MetakT1" to "MetakT4". A back stroke hides
// them by the count at that moment (2 hides the last two, 3 and 4 one
// each); showing or hiding all four is the set's trigger's, on request.
#pragma once

#include <array>

#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

namespace mech {

class SeenRounds {
 public:
  static constexpr int kSeen = 4;

  // Each sprite found by name, a missing one logged.
  void find(Lookups& look);
  // The rounds a back stroke takes out of sight at this count.
  void hideFor(int count);
  void showAll(bool on);

 private:
  void show(int k, bool on) { showSprite(sprites_[static_cast<size_t>(k - 1)].get(), on); }
  std::array<eng::Ref<eng::Object>, kSeen> sprites_;
};

}  // namespace mech
