// The full set's hammer: the single action's half cock, full cock and let
// down with their half-chamber turns, the double action's cocking turn, the
// plain variant's fall at the release and the Colt variant's let down.
#include "revolver/full/backtriger.h"

#include "revolver/full/chamber3d.h"
#include "revolver/full/lock_sc.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;
using content::weapons::Action;

namespace {

// The tests press the hammer part by name and read back the cylinder angle, the animation plays
// and the sound counts. The static flags of backtriger, lockSC and chamber3d are set directly
// where a starting state is needed.
struct Hammer : kit::RevolverTest {
  int cocks() { return sounds("RevolverCock"); }
  int releases() { return sounds("RevolverHammerDown"); }
  void press() { tapPart("Oroz"); }
};

// Half cock and full cock turn the cylinder back 30 degrees apiece, half a chamber, and the let
// down turns nothing. From the starting 60 the angles run 30, 360 (zero is written as 360), 360,
// 330, 300, so one whole cocking moves the cylinder a full chamber.
TEST_F(Hammer, ASingleActionGoesDownHalfFullAndDownWithItsTurnsAndSounds) {
  showRevolver("SingleActionRevolver");
  struct Step {
    const char* to;
    int angleAfter;
    const char* state;
    int cockSounds, releaseSounds;
  };
  const Step steps[] = {
      {"half cock", 30, "orozHalfCock", 2, 0},  // the cock sound twice in a row
      {"full cock", 360, "orozCock", 0, 1},     {"down", 360, "orozDecock", 2, 0},
      {"half cock", 330, "orozHalfCock", 2, 0}, {"full cock", 300, "orozCock", 0, 1},
  };
  for (const Step& s : steps) {
    // Cleared before the press, so the counts below belong to this step alone.
    clearRecords();
    press();
    EXPECT_EQ(angle(), s.angleAfter) << "to " << s.to;
    EXPECT_EQ(plays(s.state, "Oroz"), 1) << "to " << s.to;
    EXPECT_EQ(cocks(), s.cockSounds) << "to " << s.to;
    EXPECT_EQ(releases(), s.releaseSounds) << "to " << s.to;
  }
  // The fifth step ends at full cock, which must also have dropped the half cock flag.
  EXPECT_TRUE(backtriger::cock && backtriger::backtrig1 && !backtriger::halfcock);
}

TEST_F(Hammer, TheSingleActionHammerAnswersToolButtonSixAndTheGateTurnsNothing) {
  showRevolver("SingleActionRevolver");
  lockSC::locktrig = true;  // the gate open does not change the hammer's turns
  tapButton(6);
  EXPECT_TRUE(backtriger::halfcock);
  EXPECT_EQ(angle(), 30);
  EXPECT_FALSE(backtriger::prstDole) << "lifted with the button";
}

TEST_F(Hammer, APlainDoubleActionCocksWithATurnAndShowsItsFallAtTheRelease) {
  showRevolver("SafeWitness");
  // Raised by hand so that the press has a spin to stop.
  chamber3d::spinTap = true;
  d.pressOn("Oroz");
  d.frame();
  // One whole chamber back from 60 gives 0, written as 360.
  EXPECT_EQ(angle(), 360);
  EXPECT_TRUE(backtriger::cock);
  EXPECT_FALSE(chamber3d::spinTap) << "a press stops a spin";
  EXPECT_TRUE(shown("Indicator"));
  EXPECT_EQ(plays("triggerDoPola", "okidac"), 1);
  EXPECT_EQ(cocks(), 1);
  d.release();
  d.frame();
  EXPECT_EQ(plays("orozDecock", "Oroz"), 0);
  // The frame right after the release is too early for the fall; 0.1 s is past its 0.06 s delay.
  d.seconds(0.1);
  EXPECT_EQ(plays("orozDecock", "Oroz"), 1) << "the fall shown 0.06 s after the release";
  EXPECT_TRUE(backtriger::cock) << "the next pull fires without turning";

  clearRecords();
  press();
  EXPECT_EQ(angle(), 300) << "a second press turns again";
  // Neither count can be negative, so a sum of zero means that both are zero.
  EXPECT_EQ(cocks() + releases(), 0) << "and changes nothing else";
}

TEST_F(Hammer, WithTheCylinderSwungOutCockingTurnsNothing) {
  showRevolver("SafeWitness");
  lockSC::locktrig = true;
  press();
  EXPECT_EQ(angle(), 60);
  EXPECT_TRUE(backtriger::cock);
}

TEST_F(Hammer, AColtHammerIsLetDownByASecondPress) {
  showModel({.name = "ColtRevolver", .action = Action::DoubleColt});
  press();
  EXPECT_TRUE(backtriger::cock);
  EXPECT_FALSE(shown("Indicator")) << "only the plain double action has the indicator";
  clearRecords();
  press();
  EXPECT_FALSE(backtriger::cock);
  // Two turns of 60 degrees back: 60 to 360 at the cocking, then 360 to 300 at this press.
  EXPECT_EQ(angle(), 300) << "it turns, then lets the hammer down";
  EXPECT_EQ(plays("orozDecock", "Oroz"), 1);
  EXPECT_EQ(releases(), 1);
  EXPECT_EQ(plays("triggerOdPola", "okidac"), 1);
  EXPECT_TRUE(d.logged("!! ZVUK 2"));
}

}  // namespace
