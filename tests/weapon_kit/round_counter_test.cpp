// The three round counters, each on "gui_bullets" beside the gun view's
// counter text: each keeps its own count, shows "count/capacity", and
// clears its own set's chamber flag.
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"
#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/simplified/control_vexa.h"
#include "shell/main_init.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;

namespace {

// The fixture part is kept apart from the gtest class so that a plain TEST can build it as a
// local, as the ModularCounter tests do. The driver is the first member, so it exists before
// show() creates objects and outlives the counter pointer.
template <class C>
struct Shown {
  TestDriver d;
  C* counter = nullptr;
  // The counter text, a slide handle on "rel_button" and the counter of capacity 15.
  void show(bool handleStays = false) {
    CreateObject("txt_bullets_num")->AddComponent<Text>();
    CreateObject("rel_button")->AddComponent<gizmo>()->staysWhereReleased = handleStays;
    // The text and the handle exist before the counter does, and the capacity is set before the
    // first frame runs, so that frame already works with 15.
    counter = CreateObject("gui_bullets")->AddComponent<C>();
    counter->brojMetkova = 15;
    d.frame();
  }
  std::string text() { return d.require("txt_bullets_num").RequireComponent<Text>().text; }
};

template <class C>
struct Counter : ::testing::Test, Shown<C> {};

// The pointer only selects the overload by its type and is never read. The reference returned lets
// a test both raise the flag and see it cleared.
bool& chamberOf(bulletsNo*) { return gizmo::OnceReloaded; }
bool& chamberOf(bulletsNo_MG*) { return gizmo_MG::OnceReloaded; }
bool& chamberOf(mg_bulletsNo*) { return mg_gizmo::OnceReloaded; }

using Counters = ::testing::Types<bulletsNo, bulletsNo_MG, mg_bulletsNo>;
TYPED_TEST_SUITE(Counter, Counters);

TYPED_TEST(Counter, CountsShowsAndClearsItsOwnChamber) {
  this->show();
  bool& chambered = chamberOf(this->counter);
  this->counter->set_bulets(16);
  this->d.frame();
  EXPECT_EQ(this->text(), "16/15") << "a full magazine and a chambered round";
  EXPECT_EQ(TypeParam::max_bullets, 15);

  // 99 and 101 sit on either side of 100, which shows that the chamber is cleared at exactly that
  // count and not from it upwards. No frame runs in between, so set_bulets itself does the
  // clearing.
  for (int n : {99, 101}) {
    chambered = true;
    this->counter->set_bulets(n);
    EXPECT_TRUE(chambered) << n;
  }
  this->counter->set_bulets(100);
  EXPECT_FALSE(chambered);

  main_init::_unlimitAmmo = true;
  this->counter->dec_bulets();
  EXPECT_EQ(TypeParam::Bullets, 100) << "unlimited ammunition";
  // The flag is static and has to go down again before the floor is tried: 1 drops to 0, and the
  // second decrement leaves it there.
  main_init::_unlimitAmmo = false;
  this->counter->set_bulets(1);
  this->counter->dec_bulets();
  this->counter->dec_bulets();
  EXPECT_EQ(TypeParam::Bullets, 0) << "never below 0";

  // Here the frame does the clearing, not a set operation. For bulletsNo it also depends on show()
  // having left staysWhereReleased false.
  chambered = true;
  this->d.frame();
  EXPECT_FALSE(chambered) << "an empty gun has nothing chambered";
  EXPECT_EQ(this->text(), "0/15");
  EXPECT_EQ(this->d.errors(), 0u);
}

// Neither the text nor the handle is created. Three frames give one error, so the failed lookup is
// not reported every frame.
TYPED_TEST(Counter, AMissingTextIsLoggedOnceAndTheCountStillWorks) {
  this->counter = CreateObject("gui_bullets")->template AddComponent<TypeParam>();
  this->d.frames(3);
  EXPECT_EQ(this->d.errors(), 1u);
  EXPECT_TRUE(this->d.logged("Couldn't find an object with tag 'txt_bullets_num' . "));
  this->counter->set_bulets(4);
  this->counter->dec_bulets();
  EXPECT_EQ(TypeParam::Bullets, 3);
}

TEST(Counters, EachClassKeepsItsOwnCount) {
  bulletsNo::Bullets = 5;
  bulletsNo_MG::Bullets = 50;
  mg_bulletsNo::Bullets = 100;
  // A count shared by two of the classes would change the sum: if the first two were one, it would
  // be 50 + 50 + 100 = 200.
  EXPECT_EQ(bulletsNo::Bullets + bulletsNo_MG::Bullets + mg_bulletsNo::Bullets, 155);
}

TEST(ModularCounter, AHandleThatStaysWhereReleasedKeepsItsChamberAtZero) {
  for (bool stays : {false, true}) {
    // Each pass has its own driver and objects, gone before the next pass creates the same names.
    Shown<bulletsNo> c;
    c.show(stays);
    gizmo::OnceReloaded = true;
    c.d.frame();
    EXPECT_EQ(gizmo::OnceReloaded, stays) << stays;
  }
}

TEST(ModularCounter, ShowsTheSimplifiedControllersCountInItsMode) {
  Shown<bulletsNo> c;
  c.show();
  c.counter->newWeapons = true;
  ControlVexa::brojmetkova = 7;
  ControlVexa::GuiNum = 20;
  c.d.frame();
  EXPECT_EQ(c.text(), "7/20");
}

}  // namespace
