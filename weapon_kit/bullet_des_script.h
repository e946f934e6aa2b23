// On an ejected round or case of any part set: the clip that throws it out
// ends by calling `UnistiME`, which removes it.
#pragma once

#include "engine/engine.h"

class bullet_des_script : public eng::Component {
  ENG_COMPONENT(bullet_des_script)
 public:
  void UnistiME() { eng::Destroy(object()); }
  static eng::OpTable MakeOps() { return {{"UnistiME", &bullet_des_script::UnistiME}}; }
};
