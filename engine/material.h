// Materials: a main texture, a colour, and a texture scale and offset per
// texture property ("_MainTex" unless named otherwise).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/sprite.h"

namespace eng {

inline constexpr std::string_view kMainTexture = "_MainTex";

class Material {
 public:
  Material() = default;
  explicit Material(std::string name_, Color color_ = Color(1.f)) : name(std::move(name_)), color(color_) {}

  std::string name;
  std::shared_ptr<Texture> mainTexture;  // a picture or a camera feed; may be empty
  Color color{1.f};

  glm::vec2 textureScale(std::string_view property = kMainTexture) const;
  glm::vec2 textureOffset(std::string_view property = kMainTexture) const;
  void setTextureScale(std::string_view property, glm::vec2 scale);
  void setTextureOffset(std::string_view property, glm::vec2 offset);
  glm::vec2 mainTextureScale() const { return textureScale(); }
  void setMainTextureScale(glm::vec2 s) { setTextureScale(kMainTexture, s); }
  glm::vec2 mainTextureOffset() const { return textureOffset(); }
  void setMainTextureOffset(glm::vec2 o) { setTextureOffset(kMainTexture, o); }

 private:
  struct Placement {
    glm::vec2 scale{1.f};
    glm::vec2 offset{0.f};
  };
  const Placement* placement(std::string_view property) const;
  std::map<std::string, Placement, std::less<>> placements_;
};

}  // namespace eng
