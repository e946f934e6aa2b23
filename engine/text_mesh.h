// Text standing in the scene (not on the interface): a block's number, the
// de-cocker's counter.
#pragma once

#include <string>

#include "engine/renderer.h"

namespace eng {

class TextMesh : public Renderer {
  ENG_COMPONENT(TextMesh)
 public:
  TextMesh() { setKind(PartKind::Text); }
  explicit TextMesh(std::string text) : text_(std::move(text)) { setKind(PartKind::Text); }

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  // Height of a line in world units.
  float size() const { return size_; }
  void setSize(float s) { size_ = s; }
  // An estimate without a font: each character half as wide as a line is
  // high, centred on the object.
  Bounds bounds() const override;

 private:
  std::string text_;
  Color color_{1.f};
  float size_ = 1.f;
};

}  // namespace eng
