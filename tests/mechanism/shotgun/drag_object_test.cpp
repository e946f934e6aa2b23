// The loose shell dragged into the loading port, or loaded by button 5:
// when it goes in, how long a load takes, and how a refusal sounds.
#include <gtest/gtest.h>

#include "mechanism/shotgun/drag_object.h"
#include "shell/main_init.h"
#include "tests/mechanism/shotgun_kit.h"

using namespace eng;

namespace {

// Drives the shell loader in the real gun view and judges it by sounds, clip plays and the
// ammunition counter, with the static flags of DragObject telling whether a load is under way. The
// fixture leaves a pump gun with its gate open, because a closed gate refuses shells, and empties
// the records so that counts start at zero. Times run from the return of `dropShell`, which has by
// then lifted the finger and stepped one frame.
struct Loader : kit::ShotgunTest {
  void SetUp() override {
    showShotgun("PumpShotgun");
    openGate();
    clearRecords();
  }
  // The shell let go beside the weapon.
  void dropBeside() { fingerAlong("LooseShell", {{-300, 0}}, 12, 3); }
};

TEST_F(Loader, ADroppedShellGoesInPlaysItsClipsAndComesBack) {
  dropShell();
  EXPECT_EQ(counter(), "1/5");
  EXPECT_EQ(plays("GranUlazi", "LooseShell"), 1);
  EXPECT_NEAR(secondsUntil([&] { return sounds("grenadeIn") > 0; }), 0.15, 0.02);
  EXPECT_NEAR(secondsUntil([] { return !DragObject::animRun; }), 0.2, 0.02) << "0.35 s in all";
  // The clip may have played before, so the return is recognised by a rise above this number; 0.15
  // + 0.2 + 0.45 s gives the 0.8 s.
  const int spawned = plays("GranSpawn", "LooseShell");
  EXPECT_NEAR(secondsUntil([&] { return plays("GranSpawn", "LooseShell") > spawned; }), 0.45, 0.02)
      << "back at its place 0.8 s after the drop";
}

// The records are not cleared between the three refusals, so the expected count climbs by two each
// time: 2, 4, 6.
TEST_F(Loader, AShellDroppedOutsideOrWithTheGateClosedOrThePumpBackIsRefused) {
  dropBeside();
  EXPECT_EQ(sounds("PatronOff"), 2) << "two at once, louder";
  closeGate();
  d.seconds(0.5);
  dropShell();
  EXPECT_EQ(sounds("PatronOff"), 4);
  openGate();
  tapButton(2);  // pumped back and home: fine
  d.seconds(0.5);
  fingerAlong("rel_button", {{-0.7f * pixelsPerUnit(), 0}}, 4);
  d.seconds(0.5);
  dropShell();
  EXPECT_EQ(sounds("PatronOff"), 6);
  EXPECT_EQ(counter(), "0/5");
}

TEST_F(Loader, AFullTubeTakesOneMoreOnlyWithAShellChambered) {
  loadShells(5);
  dropShell();
  EXPECT_EQ(counter(), "5/5") << "no room in the tube";
  d.seconds(1.3);
  // Chambering takes one of the five out of the tube without changing the count, which makes room
  // for a sixth.
  pump();
  dropShell();
  EXPECT_EQ(counter(), "6/5") << "the tube and the chamber";
  d.seconds(1.3);
  dropShell();
  EXPECT_EQ(counter(), "6/5");
}

TEST_F(Loader, ASecondShellDroppedDuringALoadPlaysOneRefusalAndWaitsForTheReturn) {
  dropShell();
  d.seconds(0.05);
  clearRecords();
  // The shell is still on its way in; dragged again and dropped.
  SendMessage(d.find("LooseShell"), "UbaciMetak");
  // One sound here, against two for a drop beside the port; the count is still that of the first
  // shell.
  EXPECT_EQ(sounds("PatronOff"), 1);
  EXPECT_EQ(counter(), "1/5");
}

TEST_F(Loader, ButtonFiveLoadsSlowerAndHoldsTheTriggerUntilItsRelease) {
  pressButton(5);
  EXPECT_EQ(plays("GranUlazi2", "LooseShell"), 1);
  EXPECT_TRUE(DragObject::prstDole);
  EXPECT_NEAR(secondsUntil([&] { return sounds("grenadeIn") > 0; }), 0.6, 0.02);
  EXPECT_NEAR(secondsUntil([] { return !DragObject::animRun; }), 0.5, 0.02) << "1.1 s in all";
  EXPECT_TRUE(DragObject::prstDole) << "held until the button is let go";
  releaseButton();
  EXPECT_FALSE(DragObject::prstDole);
}

TEST_F(Loader, UnderUnlimitedAmmunitionAnEmptyGunGetsAShellWhenTheLoaderIsShown) {
  main_init::_unlimitAmmo = true;
  bulletsNo::Bullets = 0;
  Object* shell = d.find("LooseShell");
  // Hiding the shell and showing it again runs its enabling code, now with the flag set and the
  // count at zero.
  shell->SetActive(false);
  shell->SetActive(true);
  EXPECT_EQ(bulletsNo::Bullets, 1);
  EXPECT_TRUE(d.logged("ubacen metak Enable"));
}

// Leaving the weapon during a load leaves nothing running: a revolver shown
// next could not be emptied.
TEST_F(Loader, LeavingTheWeaponDuringALoadEndsIt) {
  dropShell();
  ASSERT_TRUE(DragObject::animRun);
  view().btn_menu_back();
  d.frames(2);
  EXPECT_FALSE(DragObject::animRun);
  EXPECT_FALSE(mech::shared::loaderRunning);
}

TEST(FlareLoader, ALoadedFlareStaysInTheWeapon) {
  kit::Shotgun s;
  s.showShotgun("PumpShotgun");
  s.d.require("LooseShell").RequireComponent<DragObject>().FlarePistol = true;
  s.openGate();
  s.dropShell();
  const int spawned = s.plays("GranSpawn", "LooseShell");
  // Well past the 0.8 s after which an ordinary shell is back, so an unchanged play count means no
  // return.
  s.d.seconds(1.5);
  EXPECT_EQ(s.plays("GranSpawn", "LooseShell"), spawned);
  s.fingerAlong("LooseShell", {{-300, 0}}, 12, 3);
  EXPECT_EQ(s.sounds("PatronOff"), 1) << "a flare pistol's refusal sounds once";
}

}  // namespace
