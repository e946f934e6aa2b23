// What the UI draws: texts, images and raw textures on layout rectangles.
// Headless they keep their state; the desktop draws from it.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace eng {

class RectTransform;

// Anything drawn in the UI. A raycast target takes pointers (and hides what
// is behind it from them) while it is enabled on an active object.
class Graphic : public Component {
 public:
  Graphic() : Component(UiRole::Graphic) {}
  Color color{1.f};
  bool raycastTarget = true;
  RectTransform* rectTransform() const;
};

enum class TextAlign : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  Text() { color = Color(0.f, 0.f, 0.f, 1.f); }
  explicit Text(std::string t) : Text() { text = std::move(t); }
  std::string text;
  int fontSize = 14;
  TextAlign alignment = TextAlign::UpperLeft;
};

class Image : public Graphic {
  ENG_COMPONENT(Image)
 public:
  Image() = default;
  explicit Image(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}
  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = false;
  float fillAmount() const { return fill_; }
  void setFillAmount(float f);  // clamped to 0..1
  // Sizes its rectangle to the sprite's pixels; nothing without a sprite.
  void setNativeSize();

 private:
  float fill_ = 1.f;
};

class RawImage : public Graphic {
  ENG_COMPONENT(RawImage)
 public:
  RawImage() = default;
  explicit RawImage(std::shared_ptr<Texture> t) : texture(std::move(t)) {}
  std::shared_ptr<Texture> texture;
};

}  // namespace eng
