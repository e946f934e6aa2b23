/*
 * Turns the object's first child about the z axis at 50 degrees a second.
 */
#include "minigames/ball_jump/obstacle_script.h"

void ObstacleScript::Start() {
  bgTransform = gameObject().child(0);
  rotationSpeed = 50;
}

void ObstacleScript::Update() {
  if (eng::Object* spinner = bgTransform.get())
    spinner->rotate({0, 0, 1}, rotationSpeed * eng::Time::deltaTime());
}
