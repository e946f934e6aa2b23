// What the triggers of both revolver sets share: the hold path, which pulls
// at most once per `fireRate` seconds of a held press, and never while a
// finger works another part of the set. Each trigger class derives from
// RevolverTrigger<itself> and gives:
//
//   static bool fingerOnPart();   a part of the set is being touched
//   void Pucaj();                 the pull
#pragma once

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"

namespace revolver {

template <class Self>
class RevolverTrigger : public eng::Component {
 public:
  // ---- set on the template ----
  float fireRate = 2.1f;
  eng::Ref<eng::Object> triggerObj;  // its animator plays the trigger's clips

  // ---- state ----
  double nextFire = 0;   // the hold path does not pull before this time
  bool pressed = false;  // a pull is in progress; cleared at the release

  // The hold handler: each frame the press stays on the trigger, and tool
  // button 1 on its press and each frame it is held.
  void OnTouchOver() {
    if (!eng::Input::buttonHeld("Fire1")) return;
    const double now = eng::Time::time();
    if (now <= nextFire || Self::fingerOnPart()) return;
    nextFire = now + fireRate;
    if (!pressed) static_cast<Self&>(*this).Pucaj();
  }

 protected:
  void takeTriggerAnimator() {
    animeTrigger = triggerObj ? triggerObj->GetComponent<eng::Animator>() : nullptr;
  }

  eng::Ref<eng::Animator> animeTrigger;
};

}  // namespace revolver
