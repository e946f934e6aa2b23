// The cylinder a player sees turn, and the cylinder seen from behind, as
// both revolver sets have them. The 3D cylinder turns each frame a part of
// the way toward the cylinder angle about the barrel's axis, spins like a
// roulette wheel at a tap on it while the cylinder is closed, and closes a
// swung-out cylinder at a tap. The diagram turns toward the same angle
// about the view axis, so the chamber under the hammer is always at its top.
//
// Each set's class derives from Cylinder3D<itself, its controller> and
// gives:
//
//   static bool holdsStill();   the turn waits (the full set's recoil)
//   static bool fastSpin();     the spin takes its fast loop
//   static void closeLatch();   the set's latch flags closed
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "revolver/cylinder_angle.h"

namespace revolver {

template <class Self, class Controller>
class Cylinder3D : public eng::Component {
 public:
  // ---- process-wide ----
  static inline float rotateFloat = 0.3f;  // the part of the turn made each frame; the diagram's too
  static inline bool spinTap = false;      // a spin may go on
  static inline bool prstDole = false;     // a finger is on the cylinder

  // ---- set on the template ----
  eng::Ref<eng::AudioSource> BurenceZat, Spin1, Spin2;  // closing, whirr of a spin, one turn's click

  float rotateBure = 0;  // the angle it turns toward

  void Update() override {
    rotateBure = static_cast<float>(Controller::metakid - angle::kFirstChamber);
    if (Self::holdsStill()) return;
    const glm::quat target = glm::angleAxis(glm::radians(rotateBure), glm::vec3(1, 0, 0));
    gameObject().setRotation(glm::slerp(gameObject().rotation(), target, rotateFloat));
  }

 protected:
  // A tap on the closed cylinder: it spins, or a spin that runs stops.
  void tapClosed() {
    spinTap = !spinTap;
    StartRoutine("dragbarell", dragbarell());
  }

  // The swung-out cylinder closed by a tap: one chamber on, as the latch
  // closing turns it.
  void closeCylinder() {
    if (BurenceZat) BurenceZat->play();
    Self::closeLatch();
    Controller::metakid = angle::forwardOneChamber(Controller::metakid);
  }

  // The spin: one chamber back at each step, from a random start of 1 to 5
  // up to the loop's limit, ending early when `spinTap` is cleared.
  eng::Routine dragbarell() {
    struct Loop {
      int limit;
      double wait;
    };
    constexpr Loop kSlow{.limit = 23, .wait = 0.061}, kFast{.limit = 35, .wait = 0.04};
    rotateFloat = 0.3f;
    const bool fast = Self::fastSpin();
    const Loop& loop = fast ? kFast : kSlow;
    for (int b = eng::Random::intInclusive(1, 5); b <= loop.limit && spinTap; ++b) {
      if (fast) {
        if (Spin2) Spin2->play();
      } else if (Spin1 && !Spin1->isPlaying()) {
        Spin1->play();
      }
      Controller::metakid = angle::backOneChamber(Controller::metakid);
      co_await eng::Seconds(loop.wait);
      if (b == loop.limit) spinTap = false;
    }
  }
};

// The cylinder seen from behind: follows the angle until a tap freezes it,
// and again after the next tap.
template <class Self, class Controller, class Cylinder>
class CylinderDiagram : public eng::Component {
 public:
  int rotateChamber = 0;
  bool SpiningBool = true;

  void OnTouchDown() { SpiningBool = !SpiningBool; }
  void Update() override {
    if (!SpiningBool) return;
    rotateChamber = Controller::metakid - angle::kFirstChamber;
    const glm::quat target =
        glm::angleAxis(glm::radians(static_cast<float>(rotateChamber)), glm::vec3(0, 0, 1));
    gameObject().setRotation(glm::slerp(gameObject().rotation(), target, Cylinder::rotateFloat));
  }
  static eng::OpTable MakeOps() { return {{"OnTouchDown", &CylinderDiagram::OnTouchDown}}; }
};

}  // namespace revolver
