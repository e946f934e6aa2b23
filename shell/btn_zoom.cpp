/*
 * Cycles the main camera through three sizes, one step a press, with a button picture for each. A
 * smaller half height shows less of the scene, so later steps bring the weapon closer. Each press
 * ends with a message to the object "_init".
 */
#include "shell/btn_zoom.h"

#include <array>

#include "engine/camera.h"
#include "engine/ui_graphics.h"
#include "shell/main_init.h"

namespace {

// The camera's half height at each step: at least 1.55 wide, and narrower.
constexpr std::array<float, 3> kWide{5, 4, 2};
constexpr std::array<float, 3> kNarrow{4.2f, 3, 1.6f};

// The step must be 0 to 2, as the index is not checked. A 1920x1080 screen has aspect 1.78 and
// takes kWide; a 4:3 one, at 1.33, takes kNarrow.
float sizeAt(int step) {
  bool wide = screenAspect() >= 1.55;
  return (wide ? kWide : kNarrow)[static_cast<size_t>(step)];
}

eng::Camera& cameraNamed(const char* name) {
  eng::Object* o = eng::Find(name);
  eng::Camera* cam = o ? o->GetComponent<eng::Camera>() : nullptr;
  if (!cam) throw eng::MissingReference(std::string("no camera on '") + name + "'");
  return *cam;
}

void placeHolders() {
  if (eng::Object* holder = eng::Find("MasterParent")) holder->setPosition({0, 0, -3});
  if (eng::Object* drag = eng::Find("MasterParent_drag")) drag->setPosition({0, 0, 1});
}

}  // namespace

void btn_Zoom::picture(const std::shared_ptr<eng::Sprite>& s) {
  if (auto* image = gameObject().GetComponent<eng::Image>()) image->sprite = s;
}

eng::OpUses btn_Zoom::MakeUses() { return {.messages = {{"_init", main_init::kReposParticles}}}; }

void btn_Zoom::OnEnable() {
  mainCamera().orthographicSize = sizeAt(0);
  picture(Z0);
}

void btn_Zoom::Start() { picture(Z0); }

void btn_Zoom::klik_zoom() {
  // Runs 0, 1, 2 and back to 0.
  zoom_ratio = zoom_ratio >= 2 ? 0 : zoom_ratio + 1;
  switch (zoom_ratio) {
    case 0:
      placeHolders();
      mainCamera().orthographicSize = sizeAt(0);
      picture(Z0);
      placeHolders();
      break;
    case 1:
      mainCamera().orthographicSize = sizeAt(1);
      picture(Z1);
      break;
    default:
      cameraNamed("Main Camera").orthographicSize = sizeAt(2);
      picture(Z2);
  }
  // Sent last, so that the receiver finds the camera already at its new size.
  eng::SendMessage("_init", main_init::kReposParticles);
}
