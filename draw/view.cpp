/*
 * Copies a camera's matrices, clip distances and background into a View, and maps world points
 * through it to pixels. Both camera searches end in the same copying step, so a View does not
 * follow a camera that moves or zooms later. Points outside the clip range are refused, not
 * clamped.
 */
#include "draw/view.h"

#include <algorithm>
#include <vector>

#include "engine/camera.h"

namespace draw {

namespace {

// The cameras switched on, in rising depth, then in the order they woke.
std::vector<eng::Camera*> camerasOn() {
  std::vector<eng::Camera*> on;
  auto* cameras = eng::E().module<eng::CameraModule>();
  if (!cameras) return on;
  for (eng::Camera* c : cameras->cameras())
    if (c->isActiveAndEnabled() && !c->gameObject().destroyMarked()) on.push_back(c);
  std::stable_sort(on.begin(), on.end(), [](eng::Camera* a, eng::Camera* b) { return a->depth < b->depth; });
  return on;
}

}  // namespace

std::optional<View> View::ofMainCamera(float width, float height) {
  if (eng::Camera* cam = eng::Camera::main()) return of(*cam, width, height);
  std::vector<eng::Camera*> on = camerasOn();
  if (on.empty()) return std::nullopt;
  return of(*on.front(), width, height);
}

std::vector<View> View::overMainCamera(float width, float height) {
  std::vector<View> out;
  const eng::Camera* main = eng::Camera::main();
  if (!main) return out;
  for (eng::Camera* c : camerasOn())
    if (c != main && c->depth > main->depth) out.push_back(of(*c, width, height));
  return out;
}

View View::of(const eng::Camera& cam, float width, float height) {
  View v;
  v.worldToView = cam.worldToCameraMatrix();
  v.viewToClip = cam.projectionMatrix();
  v.width = width;
  v.height = height;
  v.nearClip = cam.nearClip;
  v.farClip = cam.farClip;
  v.background = cam.backgroundColor;
  return v;
}

bool View::toPixels(const glm::vec3& world, glm::vec2& out) const {
  glm::vec4 view = worldToView * glm::vec4(world, 1.f);
  // The camera looks along negative z in view space, so points ahead of it get a positive depth.
  float depth = -view.z;
  // Written as a negated test so that a depth that is not a number is refused too.
  if (!(depth >= nearClip && depth <= farClip)) return false;
  glm::vec4 clip = viewToClip * view;
  if (clip.w == 0.f) return false;
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Clip y points up and pixel y down: in an 800 by 600 picture, (0, 1) lands at (400, 0), the
  // middle of the top edge.
  out = {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height};
  return true;
}

}  // namespace draw
