/*
 * Aims a light, fits sizes to the screen, sets a sorting order, and moves a texture or an object a
 * little each frame. The components share no state. One-time work starts in Start or OnEnable; the
 * motion is in LateUpdate, multiplied by deltaTime so its speed does not follow the frame rate.
 */
#include "shell/view_utilities.h"

#include "engine/camera.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "shell/main_init.h"

// ---- okreniSvetlo ----

glm::vec3 okreniSvetlo::target() const {
  glm::vec3 e = gameObject().eulerAngles();
  return {e.x, darker ? 290.f : 335.f, e.z};
}

void okreniSvetlo::Start() {
  temp1 = temp2 = target();
  if (eng::Find("SvetloRev")) gameObject().setEulerAngles(temp1);
}

void okreniSvetlo::OnEnable() {
  temp1 = temp2 = target();
  StartRoutine(turnLater());
}

eng::Routine okreniSvetlo::turnLater() {
  // The light is looked up after the wait, so one that appears during the frame is still found.
  co_await eng::EndOfFrame();
  if (eng::Object* light = eng::Find("SvetloRev")) light->setEulerAngles(temp2);
}

// ---- particleSize ----

void particleSize::Start() {
  auto* ps = gameObject().GetComponent<eng::ParticleSystem>();
  if (!ps) return;
  parSize = ps->startSize();
  if (screenAspect() < 1.55) ps->setStartSize(parSize * 0.75f);
}

// ---- _ResizeSprite ----

void _ResizeSprite::Start() {
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  eng::Camera* cam = eng::Camera::main();
  if (!sprite || !sprite->sprite() || !cam) return;
  // Measured at scale 1, so that s below is the whole scale and not a factor on an earlier one.
  gameObject().setLocalScale({1, 1, 1});
  glm::vec3 size = sprite->bounds().size();
  if (size.x <= 0 || size.y <= 0) return;
  const auto& screen = eng::E().screen();
  float h = 2 * cam->orthographicSize;
  float w = h / static_cast<float>(screen.height) * static_cast<float>(screen.width);
  float s = w * 1.15f / size.x;
  // With orthographicSize 5 at 1920 x 1080 the view is 17.78 by 10. A 10 by 5 sprite gets s =
  // 2.04, above 10 / 5, so it covers the height too. Were s not above that limit, the scale would
  // stay 1.
  if (s > h / size.y) gameObject().setLocalScale({s, s, gameObject().localScale().z});
}

// ---- RenderOrder ----

void RenderOrder::Start() { StartRoutine(apply()); }

eng::Routine RenderOrder::apply() {
  auto* r = gameObject().GetComponent<eng::Renderer>();
  if (!r) co_return;
  r->setSortingOrder(0);
  co_await eng::Seconds(0.025);
  if (auto* again = gameObject().GetComponent<eng::Renderer>()) again->setSortingOrder(renderOrder);
}

// ---- ScrollUV ----

void ScrollUV::LateUpdate() {
  // Advances before the checks, so the offset keeps growing while the mesh is disabled.
  uvOffset += uvAnimationRate * eng::Time::deltaTime();
  auto* mesh = gameObject().GetComponent<eng::MeshRenderer>();
  if (!mesh || !mesh->enabled() || materialIndex < 0 ||
      static_cast<size_t>(materialIndex) >= mesh->materialCount())
    return;
  mesh->material(static_cast<size_t>(materialIndex))->setTextureOffset(textureName, uvOffset);
}

// ---- _rotate ----

void _rotate::Start() { OriginTransform = &gameObject(); }

void _rotate::LateUpdate() {
  eng::Object& o = OriginTransform.require("_rotate's own object");
  o.rotate({0, 1, 0}, RotationSpeed * eng::Time::deltaTime());
}
