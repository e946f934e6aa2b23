// Machine-gun set B's two utilities: the gun drag with its sweep of loose
// rounds, and the set's own tilt.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "mechanism/machine_gun_b/set_b_utilities.h"
#include "shell/btn_zoom.h"
#include "shell/tool_buttons.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

// Builds a bare weapon whose "grip" carries the drag and whose root carries the tilt, so both
// utilities can be tested without a trigger or a magazine. The template must be registered after
// start(), which readies the engine, and before showBound(), which shows it.
struct SetBUtilities : kit::WeaponTest {
  void showDraggable() {
    start();
    d.engine().registerTemplate("Weapons/Draggable", [] {
      Object* root = CreateObject("Draggable");
      root->AddComponent<_toolScript>();
      Object* grip = CreateObject("grip", root);
      grip->setLocalPosition({0, 0, -0.3f});
      grip->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(2, 1, 0.2f));
      grip->AddComponent<_drag>();
      root->AddComponent<mg_shakeRotate>();
      return root;
    });
    view().oruzja[0] = "Weapons/Draggable";
    showBound(0);
  }
};

TEST_F(SetBUtilities, TheGunMovesWithTheFingerOnlyWhileZoomedButBlocksWhileHeld) {
  showDraggable();
  for (const std::string name :
       {"a_bullet(Clone)", "b_shell2(Clone)", "c_bullet(Clone)x", "bullet(Clone)", "shell"})
    CreateObject(name);
  d.require("grip").SetActive(false);
  weapon()->findChild("grip")->SetActive(true);  // enabled again: the loose rounds are swept
  d.frame();
  // The swept names have an underscore before "bullet" or "shell", and text after "(Clone)" does
  // not save them; the two names without an underscore stay.
  for (const std::string name : {"a_bullet(Clone)", "b_shell2(Clone)", "c_bullet(Clone)x"})
    EXPECT_EQ(d.find(name), nullptr) << name;
  for (const std::string name : {"bullet(Clone)", "shell"}) EXPECT_NE(d.find(name), nullptr) << name;

  glm::vec3 home = d.require("grip").position();
  d.press(at("grip"));
  d.frame();
  // The flag that blocks the trigger rises on touch, whatever the zoom.
  EXPECT_TRUE(_drag::pDole);
  d.move(at("grip") + glm::vec2(100, 0));
  d.frame();
  EXPECT_EQ(d.require("grip").position(), home) << "not zoomed";
  btn_Zoom::zoom_ratio = 1;
  d.move(at("grip") + glm::vec2(100, 50));
  d.frame();
  // The finger was already 100 pixels to the right before the zoom, so this last move adds nothing
  // sideways. The grip still moves the full 100, which shows that the drag is measured from the
  // press point.
  EXPECT_NEAR(d.require("grip").position().x - home.x, 100 / pixelsPerUnit(), 1e-3f);
  d.release();
  d.frame();
  EXPECT_FALSE(_drag::pDole);
}

TEST_F(SetBUtilities, TheSetBTiltTurnsTheWeaponTowardItsTarget) {
  showDraggable();
  mg_shakeRotate::rotate = 10;
  mg_shakeRotate::rotateFloat = 0.5f;
  d.frames(30);
  EXPECT_NEAR(weapon()->eulerAngles().z, 10, 0.01f);
}

}  // namespace
