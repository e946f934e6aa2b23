// The full set's tap loaders: a round a tap, a moon clip into an empty
// cylinder, both only with the cylinder open, and what they refuse.
#include "revolver/full/loaders.h"

#include "revolver/full/lock_sc.h"
#include "shell/shake_rotate.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;
using content::weapons::Latch;
using content::weapons::Loaders;

namespace {

// Taps the full set's two loaders and reads the result from the counter, the loader sprites and
// the static request flags in guncontrol. The helpers fiveShot and sixShot set lockSC::locktrig
// directly, so the cylinder counts as open without a press on the latch. A tap only starts a load,
// so a case has to run frames before it can see the new count.
struct TapLoaders : kit::RevolverTest {
  void fiveShot() {
    showRevolver("FiveShot");
    lockSC::locktrig = true;
  }
  void sixShot() {
    showModel({.name = "SixTaps", .latch = Latch::Rotate, .loaders = Loaders::Tap});
    lockSC::locktrig = true;
  }
  void tapRound() { tapPart("RoundTap"); }
  void tapClip() { tapPart("MoonTap"); }
};

TEST_F(TapLoaders, ATapLoadsOneRoundASecondLaterAndTheRoundIsSeenGoingIn) {
  fiveShot();
  tapRound();
  EXPECT_FALSE(shown("RoundTap"));
  EXPECT_TRUE(shown("RoundTapGoing"));
  EXPECT_EQ(plays("metakload", "RoundTapGoing"), 1);
  const double at = secondsUntil([&] { return counter() == "1/5"; });
  EXPECT_NEAR(at, 1.0, 0.05);
  EXPECT_TRUE(shown("RoundTap"));
  EXPECT_FALSE(shown("RoundTapGoing"));
}

// The second tap restarts the wait: taps at 0 s and 0.5 s load one round at 1.5 s. The extra
// second at the end would show a load left over from the first tap.
TEST_F(TapLoaders, TwoTapsHalfASecondApartLoadOneRoundASecondAfterTheSecond) {
  fiveShot();
  tapRound();
  d.seconds(0.5);
  tapRound();
  const double at = secondsUntil([&] { return counter() != "0/5"; });
  EXPECT_NEAR(at, 1.0, 0.05);
  d.seconds(1);
  EXPECT_EQ(counter(), "1/5");
}

TEST_F(TapLoaders, AFullCylinderRefusesTheNextRound) {
  fiveShot();
  for (int k = 0; k < 5; ++k) {
    tapRound();
    // 1.1 s outlasts the one-second load, so each round is counted before the next tap; a shorter
    // pause would restart the wait instead.
    d.seconds(1.1);
  }
  EXPECT_EQ(counter(), "5/5");
  tapRound();
  EXPECT_TRUE(shown("RoundTap")) << "refused without a word";
  EXPECT_FALSE(guncontrol::metakplustrig);

  sixShot();
  // Only the count is set, the chambers stay as they are: 5 is full for the five-shot but leaves
  // room here.
  guncontrol::metakint = 5;
  tapRound();
  EXPECT_TRUE(guncontrol::metakplustrig) << "six chambers take a sixth";
}

TEST_F(TapLoaders, NothingLoadsWhileTheCylinderIsClosed) {
  fiveShot();
  lockSC::locktrig = false;
  tapRound();
  tapClip();
  d.seconds(1.5);
  EXPECT_EQ(counter(), "0/5");
}

TEST_F(TapLoaders, AMoonClipFillsTheEmptyCylinderAndTipsTheWeapon) {
  fiveShot();
  tapClip();
  EXPECT_EQ(guncontrol::metakint, 5) << "counted at once";
  EXPECT_TRUE(shown("MoonTapGoing"));
  d.seconds(0.2);
  EXPECT_EQ(counter(), "5/5");
  // Now 0.9 s after the tap. The next two steps land at 1.05 s, inside the tilt from 1.00 to 1.13
  // s, and at 1.2 s, after it.
  d.seconds(0.7);
  EXPECT_EQ(shakeRotate::rotate, 0);
  d.seconds(0.15);
  EXPECT_EQ(shakeRotate::rotate, -1) << "the tilt at 1 s";
  d.seconds(0.15);
  EXPECT_EQ(shakeRotate::rotate, 0) << "for 0.13 s";
  EXPECT_TRUE(shown("MoonTap"));
  EXPECT_TRUE(d.logged("vib2"));
}

TEST_F(TapLoaders, AMoonClipWaitsForTheLastCaseToBeEjected) {
  fiveShot();
  tapRound();
  d.seconds(1.1);
  guncontrol::bulletState(2) = revolver::kSpent;
  tapClip();
  EXPECT_TRUE(shown("MoonTap"));
  EXPECT_FALSE(guncontrol::moontrig);
  tapPart("ejector");
  // Gives the ejection time to end, so that the second clip meets an empty cylinder.
  d.seconds(1.6);
  tapClip();
  d.seconds(0.3);
  EXPECT_EQ(counter(), "5/5");
}

TEST_F(TapLoaders, TheTwoLoadersWaitForEachOther) {
  fiveShot();
  tapRound();
  tapClip();
  EXPECT_FALSE(guncontrol::moontrig) << "a round is going in";
  d.seconds(1.1);
  tapPart("ejector");
  d.seconds(1.6);
  tapClip();
  tapRound();
  EXPECT_FALSE(guncontrol::metakplustrig) << "a moon clip is going in";
}

}  // namespace
