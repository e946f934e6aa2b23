// The gun view's zoom button: three steps of the camera's size, by the
// screen's aspect; each step tells the gun view to place its particles anew.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/sprite.h"

class btn_Zoom : public eng::Component {
  ENG_COMPONENT(btn_Zoom)
 public:
  static inline int zoom_ratio = 0;  // 0..2; the gun drag moves the weapon only when not 0

  std::shared_ptr<eng::Sprite> Z0, Z1, Z2;  // the button's picture at each step

  void klik_zoom();

  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps() { return {{"klik_zoom", &btn_Zoom::klik_zoom}}; }
  static eng::OpUses MakeUses();

 private:
  void picture(const std::shared_ptr<eng::Sprite>& s);
};
