// The muzzle-flash holder both revolver sets share: two flash sprites and a
// smoke, all hidden when it is made, beside the holder's own sprite. Each
// frame it finds the controller's shot flag raised it clears it; what else
// it shows of the shot is the set's.
#pragma once

#include "engine/animator.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

namespace revolver {

class FlashHolder : public eng::Component {
 public:
  eng::Ref<eng::Object> flash1, flash2, animeSmoke;

  void Start() override {
    anime = animeSmoke ? animeSmoke->GetComponent<eng::Animator>() : nullptr;
    mech::showSprite(&gameObject(), false);
    mech::showSprite(flash1.get(), false);
    mech::showSprite(flash2.get(), false);
  }

 protected:
  eng::Ref<eng::Animator> anime;
};

}  // namespace revolver
