/*
 * Moves the aim point by the stick's axes and clamps it in viewport space, so the limits follow
 * the camera wherever it looks.
 */
#include "range/arcade_aim.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input.h"

void ArcadeAim::Update() {
  if (!aim || !aim->activeInHierarchy()) return;
  const glm::vec2 stick(eng::Input::axis("Horizontal"), eng::Input::axis("Vertical"));
  glm::vec3 p = gameObject().position() + glm::vec3(stick * speed * eng::Time::deltaTime(), 0.f);
  if (eng::Camera* cam = eng::Camera::main()) {
    glm::vec3 v = cam->worldToViewportPoint(p);
    // A margin of 0.04 keeps v between 0.04 and 0.96 of the view.
    v.x = std::clamp(v.x, margin, 1 - margin);
    v.y = std::clamp(v.y, margin, 1 - margin);
    p = cam->viewportToWorldPoint(v);
  }
  gameObject().setPosition({p.x, p.y, 0});
}
