// How the world is seen for one picture: the main camera's matrices as they
// are now (a mirrored projection or a zoom included), mapped to pixels with
// y down.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/sprite.h"

namespace eng {
class Camera;
}  // namespace eng

namespace draw {

struct View {
  glm::mat4 worldToView{1.f};
  glm::mat4 viewToClip{1.f};
  float width = 0, height = 0;
  float nearClip = 0, farClip = 0;
  eng::Color background{0.f};

  // The main camera, or the first enabled camera when none is tagged as
  // main; nothing when there is no camera to look through.
  static std::optional<View> ofMainCamera(float width, float height);
  // The enabled cameras of a greater depth than the main one (a second
  // view a weapon switches on), in rising depth: each covers the screen.
  static std::vector<View> overMainCamera(float width, float height);
  static View of(const eng::Camera& cam, float width, float height);
  // A world point in pixels; false when it is not between the clip planes.
  bool toPixels(const glm::vec3& world, glm::vec2& out) const;
};

}  // namespace draw
