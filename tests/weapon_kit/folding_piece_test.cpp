// The folding front handles, each by its rules: the modular set's
// `kundak2` and machine-gun set A's `kundakMG`, swiped and worked by tool
// button 8 on a weapon of the handle alone (the stock is in
// tests/mechanism/small_parts_test.cpp).
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "mechanism/machine_gun_a/kundak_mg.h"
#include "mechanism/main/kundak.h"
#include "shell/tool_buttons.h"
#include "shell/weapon_catalogue.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

// The first catalogue row that shows button 8.
int rowWithButtonEight() {
  for (int row = 0; row < catalogue::kRows; ++row)
    if (catalogue::showsButton(row, 8)) return row;
  return -1;
}

struct Handles : kit::WeaponTest {
  template <class Handle>
  Handle& showHandle() {
    start();
    d.engine().registerTemplate("Weapons/HandleOnly", [] {
      Object* root = CreateObject("HandleOnly");
      Object* h = CreateObject("Handle", root);
      h->setLocalPosition({0, 0, -0.3f});
      h->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(0.6f, 1, 0.2f));
      auto clip = std::make_shared<AnimationClip>("handleAnimIn", 0.3f);
      clip->rotation("", {{0, {0, 0, 0}}, {0.3f, {0, 0, 90}}});
      h->AddComponent<Animation>()->addClip(clip);
      h->AddComponent<AudioSource>()->setClip(E().need<AudioModule>().addClip("HandleSnd", 0.3));
      h->AddComponent<Handle>();
      root->AddComponent<_toolScript>()->scrFrontHandle = h;
      return root;
    });
    const int row = rowWithButtonEight();
    view().oruzja[static_cast<size_t>(row)] = "Weapons/HandleOnly";
    showBound(row);
    return d.require("Handle").RequireComponent<Handle>();
  }
  struct Step {
    const char* what;
    glm::vec2 by;  // a swipe on the handle, in pixels; zero: a tap on button 8
    bool outAfter;
    float pitch;
  };
  template <class Handle>
  void walk(Handle& h, std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
      if (s.by == glm::vec2(0))
        tapButton(8);
      else
        swipe("Handle", s.by);
      EXPECT_EQ(h.handleOut(), s.outAfter) << s.what;
      EXPECT_FLOAT_EQ(lastPitch("HandleSnd"), s.pitch) << s.what;
    }
  }
};

TEST_F(Handles, TheModularHandleComesOutLeftGoesInRightAndTogglesDown) {
  auto& h = showHandle<kundak2>();
  EXPECT_FALSE(h.handleOut());
  walk(h, {{"left: out", {-120, 0}, true, 1.1f},
           {"left again: refused", {-120, 0}, true, 1.8f},
           {"steep left still counts", {-100, 60}, true, 1.8f},
           {"right: in", {120, 0}, false, 0.96f},
           {"down: out", {0, -120}, true, 1.1f},
           {"down: in", {0, -120}, false, 0.96f},
           {"button: out", {0, 0}, true, 1.1f}});
  tapPart("Handle");  // its button marks no click: the tap reads as a swipe of nothing
  EXPECT_TRUE(h.handleOut());
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Handles, TheMachineGunHandleOnlyComesOutDownAndItsButtonMarksTheNextTouch) {
  auto& h = showHandle<kundakMG>();
  walk(h, {{"down: out", {0, -120}, true, 1.1f},
           {"down again: refused", {0, -120}, true, 1.8f},
           {"steep right: in", {100, 80}, false, 0.96f},
           {"button: out", {0, 0}, true, 0.96f}});
  tapPart("Handle");  // no release came from button 8: this touch toggles it back
  EXPECT_FALSE(h.handleOut());
  EXPECT_FLOAT_EQ(lastPitch("HandleSnd"), 1.1f);
  tapPart("Handle");  // the click is forgotten: a tap matches no swipe
  EXPECT_FALSE(h.handleOut());
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
