// Small components that fit an object to the screen once, or animate it
// after each frame's updates.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/engine.h"

// Turns the light "SvetloRev" to its yaw: 290 degrees when darker, else 335.
class okreniSvetlo : public eng::Component {
  ENG_COMPONENT(okreniSvetlo)
 public:
  glm::vec3 temp1{0.f}, temp2{0.f};
  bool darker = false;
  void Start() override;
  void OnEnable() override;

 private:
  glm::vec3 target() const;
  eng::Routine turnLater();
};

// A particle emitter's start size, three quarters of it on narrow screens.
class particleSize : public eng::Component {
  ENG_COMPONENT(particleSize)
 public:
  float parSize = 0;
  void Start() override;
};

// A background sprite scaled to cover the screen's width with a margin.
class _ResizeSprite : public eng::Component {
  ENG_COMPONENT(_ResizeSprite)
 public:
  void Start() override;
};

// The renderer's sorting order, set a moment after the first frame.
class RenderOrder : public eng::Component {
  ENG_COMPONENT(RenderOrder)
 public:
  explicit RenderOrder(int order = 0) : renderOrder(order) {}
  int renderOrder;
  void Start() override;

 private:
  eng::Routine apply();
};

// Scrolls a material's texture at a steady rate.
class ScrollUV : public eng::Component {
  ENG_COMPONENT(ScrollUV)
 public:
  int materialIndex = 0;
  glm::vec2 uvAnimationRate{1.f, 0.f};
  std::string textureName = "_MainTex";
  glm::vec2 uvOffset{0.f};
  void LateUpdate() override;
};

// Spins its object about its own up axis.
class _rotate : public eng::Component {
  ENG_COMPONENT(_rotate)
 public:
  float RotationSpeed = 60;  // degrees a second
  eng::Ref<eng::Object> OriginTransform;
  void Start() override;
  void LateUpdate() override;
};
