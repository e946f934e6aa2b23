// The simplified set's latch: its turns, the cylinder's animator kept in
// step each frame, the interstitial paced by openings and shots together,
// and the one hint hand.
#include "revolver/simplified/lock_sc_vexa.h"

#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

// Opens and closes the simplified latch and checks the angle, the cylinder's animator, the
// advertisement and the hint. latch toggles, so two calls make one full opening, while a tap on
// the cylinder also closes it. The counts behind the advertisement are written by hand to reach
// its limits quickly.
struct SimplifiedLatch : kit::SimplifiedTest {
  int hands() {
    int n = 0;
    d.engine().forEachActive([&](Object& o) { n += o.name() == "HelpMe(Clone)"; });
    return n;
  }
};

TEST_F(SimplifiedLatch, OpeningHoldsAtTheFirstChamberAndATapOnTheCylinderClosesItOneOn) {
  showSimplified();
  latch();
  EXPECT_TRUE(lockSCVexa::locktrig);
  EXPECT_EQ(vangle(), 60);
  EXPECT_EQ(plays("lockstart", "otvarac"), 1);
  // The animator follows the latch in the next frame, so its state can only be read after one has
  // run.
  d.frame();
  EXPECT_EQ(d.require("chamber").RequireComponent<Animator>().currentState(), "chamberstart")
      << "kept swung out while open";
  tapPart("barel3d");
  EXPECT_FALSE(lockSCVexa::locktrig);
  EXPECT_EQ(vangle(), 120);
  EXPECT_EQ(sounds("RevolverCylinderShut"), 1);
  d.frame();
  EXPECT_EQ(d.require("chamber").RequireComponent<Animator>().currentState(), "chamberstop")
      << "and swung back in the next frame";
  latch();
  // Set while open, so closing adds 60 to 360 and must wrap to 60.
  guncontrolVexa::metakid = 360;
  tapPart("barel3d");
  EXPECT_EQ(vangle(), 60);
}

TEST_F(SimplifiedLatch, TheInterstitialComesAtTheFifthOpeningAfterTwentyFourShots) {
  showSimplified();
  auto openings = [&](int n) {
    for (int k = 0; k < n; ++k) {
      latch();
      latch();
    }
  };
  // 30 shots are enough from the start, so here only the number of openings holds the
  // advertisement back.
  lockSCVexa::BULLETSFORCOM = 30;
  openings(4);
  EXPECT_EQ(interstitials(), 0);
  openings(1);
  EXPECT_EQ(interstitials(), 1) << "the fifth opening";
  EXPECT_TRUE(d.logged("REKLAMA @ BURE"));
  EXPECT_EQ(lockSCVexa::reklama, 0);
  EXPECT_EQ(lockSCVexa::BULLETSFORCOM, 0);

  // Now the shots fall short. The fifth opening passes without an advertisement but stays counted,
  // so with 24 shots the sixth asks at once instead of waiting for five more.
  lockSCVexa::BULLETSFORCOM = 20;
  openings(5);
  EXPECT_EQ(interstitials(), 1) << "too few shots";
  lockSCVexa::BULLETSFORCOM += 4;
  openings(1);
  EXPECT_EQ(interstitials(), 2) << "the sixth opening, four shots more";
}

TEST_F(SimplifiedLatch, TheHintHandShowsOnceWhileRoundsAreLoaded) {
  showSimplified();
  loadAllByCode();
  for (int k = 0; k < 3; ++k) {
    latch();
    d.seconds(0.6);
    EXPECT_EQ(hands(), k == 0 ? 1 : 0) << "opening " << k + 1;
    d.seconds(2);
    latch();
  }
}

}  // namespace
