// Small scenes for the input, camera, collider and UI tests: a main camera
// and touchable parts that write down every touch step they get.
#pragma once

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/testing/driver.h"
#include "journal.h"

namespace kit {

using testlog::journal;
using testlog::take;

// Notes "object:step" for each touch step it gets.
class TouchProbe : public eng::Component {
  ENG_COMPONENT(TouchProbe)
 public:
  void OnTouchDown() { note("down"); }
  void OnTouchOver() { note("over"); }
  void OnTouchDrag() { note("drag"); }
  void OnTouchUp() { note("up"); }
  void OnTouchUpAsButton() { note("button"); }
  void OnTouchEnter() { note("enter"); }
  void OnTouchExit() { note("exit"); }
  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &TouchProbe::OnTouchDown},
            {"OnTouchOver", &TouchProbe::OnTouchOver},
            {"OnTouchDrag", &TouchProbe::OnTouchDrag},
            {"OnTouchUp", &TouchProbe::OnTouchUp},
            {"OnTouchUpAsButton", &TouchProbe::OnTouchUpAsButton},
            {"OnTouchEnter", &TouchProbe::OnTouchEnter},
            {"OnTouchExit", &TouchProbe::OnTouchExit}};
  }

 private:
  void note(const char* step) { journal().push_back(name() + ":" + step); }
};

// An orthographic main camera at z = -10 looking along +z, size 5.
inline eng::Camera* mainCamera(float orthoSize = 5.f) {
  eng::Object* o = eng::CreateObject("Main Camera");
  o->setTag("MainCamera");
  o->setLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<eng::Camera>();
  cam->orthographicSize = orthoSize;
  return cam;
}

// A 1 x 1 x 1 touchable box at a world position.
inline eng::Object* part(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.f)) {
  eng::Object* o = eng::CreateObject(name);
  o->setLocalPosition(pos);
  o->AddComponent<eng::BoxCollider>(glm::vec3(0.f), size);
  o->AddComponent<TouchProbe>();
  return o;
}

// A driver on an 800 x 500 screen with an empty scene loaded.
inline eng::TestDriver emptyScene() {
  return eng::TestDriver([](eng::Engine& e) { e.registerScene(0, "s", [] {}); });
}

inline void start(eng::TestDriver& d) {
  d.setScreen(800, 500);
  d.load(0);
}

}  // namespace kit
