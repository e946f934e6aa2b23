// Cameras: what part of the world the screen shows, and the conversions
// between world, screen pixels (origin bottom-left) and the viewport (0..1).
//
// A camera looks along its object's forward axis (+z). Its matrices are
// computed from its object and settings unless a component replaced them;
// every conversion and the touch ray go through the current ones, so a
// mirrored projection mirrors touches as well as the picture. A screen
// point's z is the depth: the distance in front of the camera along its view.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace eng {

class Camera;

// Components on a camera's object implementing this take part in each of
// its renderings (headless too), in the draw phase, for every enabled camera.
class CameraListener {
 public:
  virtual ~CameraListener() = default;
  virtual void OnPreCull(Camera&) {}
  virtual void OnPreRender(Camera&) {}
  virtual void OnPostRender(Camera&) {}
};

class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera", in the
  // order the cameras woke; null when there is none.
  static Camera* main();

  bool orthographic = true;
  float orthographicSize = 5.f;  // half the height of the view, in world units
  float fieldOfView = 60.f;      // vertical, degrees, when not orthographic
  float nearClip = 0.3f;
  float farClip = 1000.f;
  Color backgroundColor{0.f, 0.f, 0.f, 1.f};
  uint32_t cullingMask = ~0u;
  float depth = 0.f;  // cameras render in rising depth, then in the order they woke

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // screen width / height

  glm::mat4 projectionMatrix() const;
  void setProjectionMatrix(const glm::mat4& m) { projection_ = m; }
  void resetProjectionMatrix() { projection_.reset(); }
  glm::mat4 worldToCameraMatrix() const;
  void setWorldToCameraMatrix(const glm::mat4& m) { worldToCamera_ = m; }
  void resetWorldToCameraMatrix() { worldToCamera_.reset(); }

  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;  // z: depth in front of the camera
  glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 screenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 viewportToScreenPoint(const glm::vec3& viewport) const;
  Ray screenPointToRay(glm::vec2 screen) const;  // from the near plane, into the view
  Ray viewportPointToRay(glm::vec2 viewport) const;

  // Renderers draw faces wound the other way while this is on (a mirrored
  // projection reverses every face). One flag for the whole engine.
  static bool invertCulling();
  static void setInvertCulling(bool on);

  void Awake() override;

  // The listeners on its object, in its order of components; found again
  // only when that list changed.
  struct Listener {
    Component* c;
    CameraListener* l;
  };
  const std::vector<Listener>& listeners() const;

 private:
  glm::vec3 viewportToView(glm::vec2 viewport, float distance) const;
  mutable std::vector<Ref<Component>> seen_;  // the object's components when listeners_ was found
  mutable std::vector<Listener> listeners_;
  std::optional<glm::mat4> projection_;
  std::optional<glm::mat4> worldToCamera_;
  // The inverse of the last view and projection a ray was cast through, with
  // what it was worked out from: a touch held on a still view reuses it.
  struct RayBasis {
    bool valid = false;
    uint64_t placement = 0;  // the object's transform version
    glm::mat4 projection{1.f};
    std::optional<glm::mat4> worldToCamera;
    glm::mat4 inverse{1.f};
  };
  mutable RayBasis rayBasis_;
};

// Keeps the cameras and runs their renderings in the draw phase.
class CameraModule : public Module {
 public:
  void add(Camera* c) { cameras_.push_back(c); }
  void remove(Camera* c);
  const std::vector<Camera*>& cameras() const { return cameras_; }  // in the order they woke
  // Called for each camera between its before-render and after-render steps.
  void addPainter(std::function<void(Camera&)> paint) { painters_.push_back(std::move(paint)); }
  bool invertCulling = false;

  void draw() override;

 private:
  std::vector<Camera*> cameras_;
  std::vector<std::function<void(Camera&)>> painters_;
  std::vector<Ref<Camera>> order_;  // kept between frames for its room
};

}  // namespace eng
