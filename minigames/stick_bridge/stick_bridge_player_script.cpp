#include "minigames/stick_bridge/stick_bridge_player_script.h"

#include <string>

#include "minigames/stick_bridge/stick_bridge_script.h"

using namespace stick_bridge;

void StickBridgePlayerScript::OnTriggerEnter2D(eng::Collider2D& other) {
  using S = StickBridgeScript;
  const std::string& name = other.gameObject().name();
  eng::Object& figure = gameObject();
  if (name == kPlatformEnd) {
    if (!S::isSurvival) return;
    // The far end of the platform the stick reached: the next turn begins.
    S::movePlayer = false;
    S::moveCam = false;
    if (eng::Animator* walk = S::playerAnimator.get()) walk->setEnabled(false);
    S::RepositionStick();
  } else if (name == kPlatform) {
    bool flipped = figure.localRotation() != glm::quat(1, 0, 0, 0);
    // A figure already falling does not die a second time.
    if (flipped && !S::isDead) S::Instance.require("StickBridgeScript").figureFalls();
    figure.setLocalRotation(glm::quat(1, 0, 0, 0));
  } else if (name == kDiamond) {
    other.gameObject().SetActive(false);
  }
}
