// A falling picture of Food Sorting, one of the controller's pool. Shown,
// it takes a spawn point and a kind and falls straight down toward the
// basket row; sorted, it flies into its basket ten times as fast and hides
// there. Its box collider, tagged "Ball", is what the catcher below the row
// meets when the picture was not sorted in time.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

class MovingObj : public eng::Component {
  ENG_COMPONENT(MovingObj)
 public:
  // ---- set in the scene ----
  // The kind in words beside the picture, since the game has no art.
  eng::Ref<eng::Text> kindLabel;

  eng::Ref<eng::RectTransform> thisR;
  glm::vec2 target{0.f};   // where it falls to
  bool collected = false;  // sorted: on its way into the basket
  glm::vec2 basketPos{0.f};

  eng::Image& image() const { return gameObject().RequireComponent<eng::Image>(); }
  void AsignBasket(int id);

  void OnEnable() override;
  void Update() override;
  static eng::OpTable MakeOps() { return {{"AsignBasket", &MovingObj::AsignBasket}}; }

 private:
  void showKind(int kind);
};
