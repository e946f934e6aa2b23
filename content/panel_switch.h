// What the scene's buttons do to panels without a controller of their own:
// show or hide an object.
#pragma once

#include "engine/engine.h"

namespace content {

class PanelSwitch : public eng::Component {
  ENG_COMPONENT(PanelSwitch)
 public:
  explicit PanelSwitch(eng::Object* target_ = nullptr) : target(target_) {}
  eng::Ref<eng::Object> target;
  void Show() {
    if (eng::Object* t = target.get()) t->SetActive(true);
  }
  void Hide() {
    if (eng::Object* t = target.get()) t->SetActive(false);
  }
  static eng::OpTable MakeOps() { return {{"Show", &PanelSwitch::Show}, {"Hide", &PanelSwitch::Hide}}; }
};

}  // namespace content
