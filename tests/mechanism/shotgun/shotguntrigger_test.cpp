// The shotgun's trigger: when a pull fires, its dry clicks, the barrel
// smoke, the safety of a gun without one, and where it puts the rain.
#include <gtest/gtest.h>

#include "mechanism/shotgun/drag_object.h"
#include "shell/main_init.h"
#include "tests/mechanism/shotgun_kit.h"

using namespace eng;

namespace {

struct ShotgunTrigger : kit::ShotgunTest {
  void holdTrigger(int frames) {
    pressButton(1);
    d.frames(frames);
  }
};

// Held on, the pump gun fires again as soon as button 2 has cycled it;
// dragging the pump keeps it from firing.
TEST_F(ShotgunTrigger, AHeldPumpGunFiresAgainAfterButtonTwoCyclesItWithoutLiftingTheFinger) {
  readyPump(3);
  d.press(at("trigger"));
  d.frames(20);
  EXPECT_EQ(sounds("ShotgunShot"), 1);
  Object& action = d.require("rel_button");
  SendMessage(&action, "ReloadBack");
  d.frames(2);
  SendMessage(&action, "ReloadFwd");
  d.frames(20);
  EXPECT_EQ(sounds("ShotgunShot"), 2) << "the finger never left the trigger";
  d.release();
  d.frame();
  gizmoShotgun::prstDole = true;  // as while a second finger drags the pump
  SendMessage(&action, "ReloadBack");
  SendMessage(&action, "ReloadFwd");
  holdTrigger(20);
  releaseButton();
  EXPECT_EQ(sounds("ShotgunShot"), 2);
}

TEST_F(ShotgunTrigger, ASemiAutomaticGunFiresOnceAPullHoweverLongItIsHeld) {
  showShotgun("SemiAutoShotgun");
  openGate();
  loadShells(3);
  closeGate();
  tapButton(2);
  safetyOff();
  holdTrigger(60);
  EXPECT_EQ(sounds("ShotgunShot"), 1);
  releaseButton();
}

TEST_F(ShotgunTrigger, TheSpasTypeGunNeitherFiresWithItsGateOpenNorWithItsActionBack) {
  showShotgun("SemiAutoShotgun");
  openGate();
  loadShells(3);
  tapButton(2);
  safetyOff();
  clearRecords();
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 0);
  EXPECT_EQ(sounds("Locked"), 1) << "the gate open";
  closeGate();
  // Button 2 held, the handle back; a second finger on the trigger.
  pressButton(2);
  d.seconds(0.2);
  ASSERT_FALSE(gizmoShotgun::skrozDesno);
  clearRecords();
  d.press(at(button(1)), 1);
  d.frames(10);
  EXPECT_EQ(sounds("ShotgunShot"), 0);
  EXPECT_EQ(sounds("Locked"), 2) << "the action not fully forward, and back with shells";
  d.release(1);
  releaseButton();
}

// One dry click for each reason; they follow the try, so a pull that
// fires also clicks for the chamber it has just emptied.
TEST_F(ShotgunTrigger, APullClicksOnceForEachReasonAfterItsTry) {
  showShotgun("PumpShotgun");
  openGate();
  loadShells(3);
  closeGate();
  clearRecords();
  pullTrigger();
  EXPECT_EQ(sounds("Locked"), 2) << "nothing chambered, the safety on";
  pump();
  safetyOff();
  clearRecords();
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 1);
  EXPECT_EQ(sounds("Locked"), 1) << "the shot emptied the chamber";
  pump();
  pullTrigger();
  pump();
  clearRecords();
  pullTrigger();
  EXPECT_EQ(counter(), "0/5");
  EXPECT_EQ(sounds("Locked"), 2) << "and after the last shell, the empty gun";
}

TEST_F(ShotgunTrigger, TheLastShellAfterTwoTubesWorthOfShotsMakesTheBarrelSmoke) {
  readyPump(5);
  auto fireAll = [&] {
    while (bulletsNo::Bullets > 0) {
      pullTrigger();
      pump();
    }
  };
  const int before = effectPlays("smoke");
  fireAll();
  EXPECT_EQ(effectPlays("smoke"), before) << "5 shots are not more than 10";
  for (int tube = 0; tube < 2; ++tube) {
    openGate();
    loadShells(5);
    closeGate();
    pump();
    fireAll();
  }
  EXPECT_EQ(effectPlays("smoke"), before + 1) << "the 15th shot, the last of its tube";
}

TEST_F(ShotgunTrigger, UnderUnlimitedAmmunitionTheCountNeverDrops) {
  readyPump(2);
  main_init::_unlimitAmmo = true;  // as the gun view sets it from the settings
  for (int i = 0; i < 12; ++i) {
    pullTrigger();
    pump();
  }
  EXPECT_EQ(sounds("ShotgunShot"), 12);
  EXPECT_EQ(counter(), "2/5");
  EXPECT_EQ(effectPlays("smoke"), 0);
}

// A gun without a safety: its trigger takes the shotgun's safety off, whatever
// the last safety left.
TEST_F(ShotgunTrigger, ALockFreeTriggerTakesTheShotgunSafetyOff) {
  start();
  d.engine().registerTemplate("Weapons/Shotgun/NoSafety", [] {
    Object* root = CreateObject("NoSafety");
    root->AddComponent<_toolScript>();
    Object* t = CreateObject("trigger", root);
    t->AddComponent<shotguntrigger>()->lockFree = true;
    return root;
  });
  swipeLockShotgun::locked = true;
  view().oruzja[0] = "Weapons/Shotgun/NoSafety";
  showBound(0);
  EXPECT_FALSE(swipeLockShotgun::locked);
}

TEST_F(ShotgunTrigger, ALeverGunStartsWithItsGateOpenAndASpasGunWithItsGateClosed) {
  showShotgun("LeverShotgun");
  EXPECT_FALSE(sp_clip_button::sp_clip);
  view().btn_menu_back();
  d.frame();
  showShotgun("SemiAutoShotgun");
  EXPECT_TRUE(sp_clip_button::sp_clip);
}

// The gun view's rain stands by the model and the screen's shape.
struct Rain {
  const char* name;
  const char* weapon;
  int width, height;
  float yaw;
  glm::vec3 at;
};
void PrintTo(const Rain& c, std::ostream* os) { *os << c.name; }

struct RainPlace : ::testing::TestWithParam<Rain>, kit::Shotgun {};

TEST_P(RainPlace, TheRainStandsForTheModelAndTheScreen) {
  const Rain& r = GetParam();
  start();
  d.setScreen(r.width, r.height);
  view().oruzja[0] = std::string("Weapons/Shotgun/") + r.weapon;
  showBound(0);
  Object* rain = &d.require("RainGO");
  Object* barrel = &d.require("BureRain");
  EXPECT_NEAR(rain->localEulerAngles().y, r.yaw, 1e-3);
  EXPECT_NEAR(glm::length(rain->localPosition() - r.at), 0, 1e-4);
  EXPECT_NEAR(glm::length(barrel->position() - glm::vec3(-30, 30, 30)), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Models, RainPlace,
    ::testing::Values(Rain{"LeverWide", "LeverShotgun", 1920, 1080, 33.5f, {3.85f, -0.69f, -15.4f}},
                      Rain{"LeverNarrow", "LeverShotgun", 1440, 1080, 195.4f, {9.67f, -0.35f, -30.f}},
                      Rain{"PumpWide", "PumpShotgun", 1920, 1080, 217.1f, {11.6f, -0.76f, -24.13f}},
                      Rain{"PumpNarrow", "PumpShotgun", 1440, 1080, 340.f, {-4.85f, -0.42f, -12.64f}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
