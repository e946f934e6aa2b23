// The shotguns of the shotgun set worked from empty to empty in the gun
// view, as a player works them.
#include <gtest/gtest.h>

#include "tests/mechanism/shotgun_kit.h"

using namespace eng;

namespace {

struct Shotguns : kit::ShotgunTest {};

TEST_F(Shotguns, ThePumpGunLoadedByDragPumpedFiredFiveTimesAndPumpedDry) {
  showShotgun("PumpShotgun");
  EXPECT_EQ(counter(), "0/5");
  openGate();
  ASSERT_FALSE(sp_clip_button::sp_clip) << "the gate is open";
  loadShells(5);
  EXPECT_EQ(counter(), "5/5");
  EXPECT_EQ(sounds("grenadeIn"), 5);
  closeGate();
  safetyOff();
  pump();
  ASSERT_TRUE(gizmoShotgun::OnceReloaded) << "a shell is chambered";
  for (int shot = 1; shot <= 5; ++shot) {
    pullTrigger();
    EXPECT_EQ(sounds("ShotgunShot"), shot);
    EXPECT_EQ(counter(), std::to_string(5 - shot) + "/5");
    pump();
  }
  EXPECT_EQ(particles("Caure"), 5) << "five hulls thrown out";
  EXPECT_FALSE(gizmoShotgun::OnceReloaded) << "pumped dry";
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 5);
  EXPECT_EQ(d.errors(), 0u);
}

// A jerk of the phone works the action one stroke; jerks alternate back
// and forward strokes, and a second jerk within 0.3 s does nothing.
TEST_F(Shotguns, AJerkPumpsOnceAndASecondJerkWithinItsWindowDoesNothing) {
  loadedPump(3);
  jerk();
  EXPECT_EQ(sounds("Gun_Reload_Back"), 1) << "the first jerk pulls the pump back";
  EXPECT_FALSE(gizmoShotgun::desno);
  d.seconds(0.1);
  jerk();
  EXPECT_EQ(sounds("Gun_Reload_Fwd"), 0) << "a jerk 0.1 s later does nothing";
  EXPECT_FALSE(gizmoShotgun::desno);
  d.seconds(0.3);
  jerk();
  EXPECT_EQ(sounds("Gun_Reload_Fwd"), 1) << "the next one pushes it home";
  EXPECT_TRUE(gizmoShotgun::desno);
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 1);
  EXPECT_EQ(counter(), "2/5");
}

// The lever gun: its gate is open from the start; a swipe right on the
// lever opens the action, a swipe left closes it.
TEST_F(Shotguns, TheLeverGunLoadedThroughItsSideGateAndWorkedBySwipes) {
  showShotgun("LeverShotgun");
  ASSERT_FALSE(sp_clip_button::sp_clip) << "the lever gun's gate starts open";
  loadShells(2);
  EXPECT_EQ(counter(), "2/5");
  EXPECT_EQ(plays("gateOpen", "LoadingGate1"), 2);
  safetyOff();
  auto work = [&] {
    swipe("rel_button", {120, 0});
    d.seconds(0.3);
    swipe("rel_button", {-120, 0});
    d.seconds(0.3);
  };
  work();
  pullTrigger();
  work();
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 2);
  EXPECT_EQ(plays("Winchester_recoil", "MasterParent"), 2);
  EXPECT_EQ(counter(), "0/5");
}

// The semi-automatic gun fires once a pull, with its gate closed.
TEST_F(Shotguns, TheSemiAutomaticGunFiresOnceAPullWithItsGateClosed) {
  showShotgun("SemiAutoShotgun");
  ASSERT_TRUE(sp_clip_button::sp_clip) << "it starts with the gate closed";
  openGate();
  loadShells(3);
  tapButton(2);
  d.seconds(0.3);
  safetyOff();
  pullTrigger(30);
  EXPECT_EQ(sounds("ShotgunShot"), 0) << "the gate is open";
  closeGate();
  pullTrigger(30);
  EXPECT_EQ(sounds("ShotgunShot"), 1) << "one shot however long the pull";
  EXPECT_EQ(plays("spasrecoil", "MasterParent"), 1);
}

}  // namespace
