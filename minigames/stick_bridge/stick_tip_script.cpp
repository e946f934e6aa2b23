#include "minigames/stick_bridge/stick_tip_script.h"

#include <string>

#include "minigames/stick_bridge/stick_bridge_script.h"

using namespace stick_bridge;

// The tip reacts to the platforms, their bonus marks and the figure only:
// anything else in its way leaves it be, so a stick that lands on nothing
// always ends the run at its tip.
void StickTipScript::OnTriggerEnter2D(eng::Collider2D& other) {
  const std::string& name = other.gameObject().name();
  StickBridgeScript& game = StickBridgeScript::Instance.require("StickBridgeScript");
  using S = StickBridgeScript;
  if (name == kBonus && !S::isDead) {
    S::isSurvival = true;
    game.AddOneScore();
    game.AddOneScore();
    game.PlayBonusPoint();
    game.ActivateBonusEffect(other.gameObject().position());
    gameObject().SetActive(false);
    return;
  }
  if ((name == kPlatform || name == kPlatformEnd) && !S::isDead) {
    S::isSurvival = true;
    game.AddOneScore();
  } else if (name == kPlayer && !S::isSurvival && !S::isDead) {
    // The figure walked to the end of a stick that reached nothing.
    game.figureFalls();
  } else if (name != kBonus && name != kPlatform && name != kPlatformEnd && name != kPlayer) {
    return;
  }
  gameObject().SetActive(false);
}
