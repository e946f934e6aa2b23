/*
 * Converts points between world, viewport and screen space and draws the registered cameras in
 * depth order. Screen conversions go through the viewport, where 0 to 1 spans the picture and z
 * carries the distance ahead of the camera. An explicit projection or view matrix, when set,
 * replaces the one derived from the fields and the object's placement. A camera joins the module
 * in Awake and leaves it in its destructor; draw then runs the listeners on the camera's object
 * around the module's painters.
 */
#include "engine/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/short_lists.h"

namespace eng {

// The engine or its module may already be gone at shutdown, so both are checked and neither is
// created here.
Camera::~Camera() {
  if (Engine::exists())
    if (auto* m = E().module<CameraModule>()) m->remove(this);
}

void Camera::Awake() { E().need<CameraModule>().add(this); }

// With several enabled cameras tagged as main, the first in the module's list wins. Null when
// there is none, or no engine or module.
Camera* Camera::main() {
  auto* m = Engine::exists() ? E().module<CameraModule>() : nullptr;
  if (!m) return nullptr;
  for (Camera* c : m->cameras())
    if (c->isActiveAndEnabled() && !c->gameObject().destroyMarked() &&
        c->gameObject().compareTag("MainCamera"))
      return c;
  return nullptr;
}

const std::vector<Camera::Listener>& Camera::listeners() const {
  const Object& o = gameObject();
  size_t count = o.componentCount();
  bool same = seen_.size() == count;
  // Compared slot by slot, so a reordered or swapped component triggers a rebuild even when the
  // count is unchanged.
  for (size_t i = 0; same && i < count; ++i) same = seen_[i].get() == o.componentAt(i);
  if (same) return listeners_;
  seen_.clear();
  listeners_.clear();
  for (size_t i = 0; i < count; ++i) {
    Component* c = o.componentAt(i);
    seen_.emplace_back(c);
    // Filters out components that cannot be listeners before paying for the dynamic_cast.
    if (!Object::mayBe<CameraListener>(*c)) continue;
    if (auto* l = dynamic_cast<CameraListener*>(c)) listeners_.push_back({c, l});
  }
  return listeners_;
}

// At least 1, so the aspect and the screen conversions never divide by zero.
int Camera::pixelWidth() const { return std::max(1, E().screen().width); }
int Camera::pixelHeight() const { return std::max(1, E().screen().height); }
float Camera::aspect() const { return static_cast<float>(static_cast<double>(pixelWidth()) / pixelHeight()); }

glm::mat4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  float a = aspect();
  if (orthographic) {
    // The size is half the visible height: 5 at aspect 2 shows an area 20 wide and 10 high.
    float h = orthographicSize;
    return glm::ortho(-h * a, h * a, -h, h, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), a, nearClip, farClip);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  const Object& o = gameObject();
  // Leaves out the object's scale, so scaling the camera's object does not distort the view.
  glm::mat4 placement = glm::translate(glm::mat4(1.f), o.position()) * glm::mat4_cast(o.rotation());
  // Camera space looks down its -z; the camera's object looks along +z.
  return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(placement);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.f);
  glm::vec4 clip = projectionMatrix() * view;
  // Under perspective, w is 0 for a point in the camera's own plane, which has no place in the
  // picture; only its depth is returned.
  if (clip.w == 0.f) return {0.f, 0.f, -view.z};
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The sign flip makes the depth positive in front of
  // the camera and negative behind it.
  return {ndc * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

// Unprojects the viewport point onto the near and far planes and follows the line between them to
// the wanted depth, which serves both kinds of projection. With the planes at z -1 and -101 and a
// distance of 11, t is -10 / -100 = 0.1.
glm::vec3 Camera::viewportToView(glm::vec2 viewport, float distance) const {
  glm::mat4 inv = glm::inverse(projectionMatrix());
  glm::vec2 ndc = viewport * 2.f - 1.f;
  glm::vec4 a = inv * glm::vec4(ndc, -1.f, 1.f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.f, 1.f);
  glm::vec3 na = glm::vec3(a) / a.w, nb = glm::vec3(b) / b.w;
  float span = nb.z - na.z;
  float t = span == 0.f ? 0.f : (-distance - na.z) / span;
  return na + t * (nb - na);
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
  glm::vec3 view = viewportToView(glm::vec2(viewport), viewport.z);
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.f));
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

glm::vec3 Camera::screenToViewportPoint(const glm::vec3& s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

glm::vec3 Camera::viewportToScreenPoint(const glm::vec3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::viewportPointToRay(glm::vec2 viewport) const {
  glm::mat4 projection = projectionMatrix();
  uint64_t placement = gameObject().transformVersion();
  RayBasis& basis = rayBasis_;
  // The inverse is reused while nothing it depends on has changed. Comparing the whole projection
  // also catches a new screen size, field of view or clip distance.
  if (!basis.valid || basis.placement != placement || basis.projection != projection ||
      basis.worldToCamera != worldToCamera_) {
    basis.inverse = glm::inverse(projection * worldToCameraMatrix());
    basis.placement = placement;
    basis.projection = projection;
    basis.worldToCamera = worldToCamera_;
    basis.valid = true;
  }
  const glm::mat4& inv = basis.inverse;
  glm::vec2 ndc = viewport * 2.f - 1.f;
  glm::vec4 a = inv * glm::vec4(ndc, -1.f, 1.f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.f, 1.f);
  glm::vec3 na = glm::vec3(a) / a.w, nb = glm::vec3(b) / b.w;
  Ray r;
  r.origin = na;
  glm::vec3 d = nb - na;
  float len = glm::length(d);
  // Should both points coincide, there is no direction to normalize, so +z stands in.
  r.direction = len > 0.f ? d / len : glm::vec3(0.f, 0.f, 1.f);
  return r;
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
  return viewportPointToRay(glm::vec2(screenToViewportPoint(glm::vec3(screen, 0.f))));
}

bool Camera::invertCulling() {
  auto* m = Engine::exists() ? E().module<CameraModule>() : nullptr;
  // Asking never creates the module and reads as false without one, whereas setting the flag
  // demands it.
  return m && m->invertCulling;
}

void Camera::setInvertCulling(bool on) { E().need<CameraModule>().invertCulling = on; }

// ---- the module ----

void CameraModule::remove(Camera* c) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}

namespace {

// The listeners as they are when the step begins; no list made for a few.
void notify(Camera& cam, void (CameraListener::*step)(Camera&)) {
  // Copied because a step may add or remove components, and the next listeners() call would then
  // rebuild the camera's own list in the middle of the loop.
  ShortList<Camera::Listener, 8> listeners;
  for (const Camera::Listener& at : cam.listeners())
    if (!at.c->destroyMarked()) listeners.push_back(at);
  for (size_t i = 0; i < listeners.size(); ++i) {
    const Camera::Listener& at = listeners[i];
    // Tested just before each call, since an earlier listener may have disabled this one.
    if (!at.c->enabled() || !at.c->started()) continue;
    E().guarded("camera step", at.c, [&] { (at.l->*step)(cam); });
  }
}

}  // namespace

void CameraModule::draw() {
  // Holds references instead of plain pointers, because callbacks may destroy a camera that is
  // still waiting its turn.
  std::vector<Ref<Camera>> order;
  order.swap(order_);  // a draw inside a draw makes its own list
  order.assign(cameras_.begin(), cameras_.end());
  sortFew(order, [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  for (auto& ref : order) {
    Camera* cam = ref.get();
    if (!cam || !cam->isActiveAndEnabled() || cam->gameObject().destroyMarked()) continue;
    notify(*cam, &CameraListener::OnPreCull);
    // OnPreCull may have destroyed or disabled the camera; ref is tested first so that cam is not
    // touched after that.
    if (!ref || !cam->isActiveAndEnabled()) continue;
    notify(*cam, &CameraListener::OnPreRender);
    // Stops as soon as a painter has destroyed the camera.
    for (size_t i = 0; i < painters_.size() && ref; ++i)
      E().guarded("camera painter", cam, [&] { painters_[i](*cam); });
    if (ref) notify(*cam, &CameraListener::OnPostRender);
  }
  // Emptied before it is swapped back, so the member keeps the storage for the next draw but no
  // references.
  order.clear();
  order_.swap(order);
}

}  // namespace eng
