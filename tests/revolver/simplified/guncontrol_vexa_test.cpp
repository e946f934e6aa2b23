// The simplified set's controller: its own chamber model beside the full
// set's, its shot that counts toward the latch's advertisement, its moon
// clip, its ejection, and what carries over to the next simplified revolver.
#include "revolver/simplified/guncontrol_vexa.h"

#include "revolver/full/guncontrol.h"
#include "shell/init_script_global_var.h"
#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

// Sets the request flags of guncontrolVexa directly, without trigger, loader or rod, and lets the
// controller act on them in the frames that follow. The results are read from the counter, the
// chamber states and the sounds. Some state is static and outlasts a model, so the last case
// checks which parts carry over when another revolver is shown.
struct SimplifiedController : kit::SimplifiedTest {};

TEST_F(SimplifiedController, ItsChambersAreItsOwnAndItsShotCountsOnceTowardTheLatch) {
  showSimplified();
  EXPECT_EQ(d.require("skripta").tag(), "GUNS");
  EXPECT_FALSE(main_init::ShowTipsOnStart);
  loadAllByCode();
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(guncontrol::metakint, 0) << "the full set's model is untouched";
  // Both totals are compared by their growth, as they may not start from zero.
  const int total = _initScript_globalVar::ukupno_metaka, count = lockSCVexa::BULLETSFORCOM;
  clearRecords();
  request(guncontrolVexa::metakminustrig);
  EXPECT_EQ(shots(), 1);
  EXPECT_EQ(lastPitch("RevolverShot"), 1.f) << "no pitch drawn";
  EXPECT_EQ(_initScript_globalVar::ukupno_metaka, total + 1);
  EXPECT_EQ(lockSCVexa::BULLETSFORCOM, count + 1);
  EXPECT_EQ(guncontrol::NoOfShots, 0);
  EXPECT_EQ(counter(), "5/6");
}

TEST_F(SimplifiedController, AnEmptyChamberAlwaysClicksAndAThumbCockedHammerIsLetDownByTheShot) {
  showSimplified();
  // No chamber is loaded, so this shows that a strike on an empty chamber lets the hammer down
  // too.
  backtrigerVexa::cock = true;
  clearRecords();
  request(guncontrolVexa::metakminustrig);
  EXPECT_EQ(sounds("RevolverHammerOnEmpty"), 1);
  EXPECT_FALSE(backtrigerVexa::cock);
}

TEST_F(SimplifiedController, AMoonClipRequestFillsTheCylinderOnceASecondAfterItIsSeen) {
  showSimplified();
  clearRecords();
  guncontrolVexa::moontrig = true;
  // One frame lets the controller see the request before the timing starts. The further second
  // below would reveal a second filling, and a whole clip makes one sound, not six.
  d.frame();
  const double at = secondsUntil([&] { return counter() == "6/6"; });
  EXPECT_NEAR(at, 1.0, 0.04);
  d.seconds(1);
  EXPECT_EQ(sounds("RevolverRoundIn"), 1);
}

TEST_F(SimplifiedController, TheEjectionLeavesTheOccupiedCountToTheRod) {
  showSimplified();
  loadAllByCode();
  request(guncontrolVexa::emptytrig, 40);
  EXPECT_EQ(counter(), "0/6");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(vstate(n), revolver::kEmpty);
  // The counter already reads 0/6 while metakint is still 6, so the two can differ until the rod
  // has finished; neither can stand in for the other.
  EXPECT_EQ(guncontrolVexa::metakint, 6) << "the rod clears it";
}

TEST_F(SimplifiedController, TheNextSimplifiedRevolverKeepsTheAngleButDropsTheRequests) {
  showSimplified();
  guncontrolVexa::metakid = 240;
  guncontrolVexa::metakplustrig = guncontrolVexa::moontrig = true;
  lockSCVexa::reklama = 3;
  backtrigerVexa::cock = true;
  start();
  view().oruzja[kRow] = "Weapons/Revolver/Revolver3";
  showBound(kRow);
  // Angle, openings and the cocked hammer carry over, while pending requests are dropped;
  // otherwise the new revolver would start loading untouched.
  EXPECT_EQ(vangle(), 240);
  EXPECT_FALSE(guncontrolVexa::metakplustrig || guncontrolVexa::moontrig);
  EXPECT_EQ(lockSCVexa::reklama, 3) << "the openings are counted across revolvers";
  EXPECT_TRUE(backtrigerVexa::cock);
  EXPECT_EQ(counter(), "0/6");
}

}  // namespace
