// A Ball Shoot cannon. Only the cannon that holds the ball has this
// component enabled: a press anchors the aim, a drag turns the barrel and
// shows the predicted flight as dots, and the release fires the ball 0.2 s
// later with a push of `power` per world unit of drag.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/engine.h"

class CannonScript : public eng::Component {
  ENG_COMPONENT(CannonScript)
 public:
  static inline eng::Ref<CannonScript> Instance;  // the last cannon created
  static inline eng::Ref<eng::Object> ball;
  static inline bool isBallThrown = false;  // the ball flies; aiming is off

  // ---- set in the scene ----
  std::string BallPrefb;  // the template of a new ball
  float power = 3;
  int numOfTrajectoryPoints = 10;
  std::vector<eng::Ref<eng::Object>> trajectoryPoints;
  eng::Ref<eng::Animator> cannon0, cannon1;

  glm::vec3 inputStartPos{0.f};  // the aim's anchor
  bool isPressed = false;

  void DeactivateDots();
  void createBall();
  void throwBall();
  void delayThrowBall();
  void ActivateCollider();
  void setTrajectoryPoints(glm::vec3 pStartPosition, glm::vec2 pVelocity);
  void ballIn();
  glm::vec2 GetForceFrom(glm::vec3 fromPos, glm::vec3 toPos) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() {
    return {.messages = {}, .delayed = {"delayThrowBall", "ActivateCollider"}};
  }

 private:
  void showDots(bool on);
  void restBall(eng::Object& b, float below);
};
