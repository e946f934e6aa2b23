// The full set's cylinder latch: its turns as it opens and closes, each
// kind's states, the loading gate that turns nothing, the interstitial paced
// by the shots, and the hint hand it shows.
#include "revolver/full/lock_sc.h"

#include "services/host_names.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;
using content::weapons::Action;
using content::weapons::Latch;
using content::weapons::Loaders;

namespace {

// Works the latch by its part or by tool button 3 and checks the cylinder's angle, the states
// played, the advertisement requests and the hint hands. One press toggles the latch, so presses
// go in pairs wherever a case needs it closed again. The shot count, the loaded count and the
// angle are written straight into guncontrol's statics, which spares the cases from firing and
// loading. hands counts the active copies of both hint objects.
struct LatchTest : kit::RevolverTest {
  void press() { tapPart("otvarac"); }
  int hands() {
    int n = 0;
    d.engine().forEachActive(
        [&](Object& o) { n += o.name() == "HelpMe(Clone)" || o.name() == "HelpMeS(Clone)"; });
    return n;
  }
};

TEST_F(LatchTest, ASwingOutCylinderTurnsBackAsItOpensHeldAtTheFirstChamberAndOnAsItCloses) {
  showRevolver("SafeWitness");
  struct Row {
    int before, open, closed;
  };
  // Opening takes 60 off the angle and closing adds 60, so 300 goes to 240 and back to 300. At 60
  // there is no lower chamber, so opening stays at 60 and the pair of presses ends at 120, one
  // chamber further on.
  for (const Row& r : {Row{60, 60, 120}, Row{120, 60, 120}, Row{300, 240, 300}}) {
    guncontrol::metakid = r.before;
    press();
    EXPECT_TRUE(lockSC::locktrig);
    EXPECT_EQ(angle(), r.open) << "opened at " << r.before;
    press();
    EXPECT_FALSE(lockSC::locktrig);
    EXPECT_EQ(angle(), r.closed) << "closed after opening at " << r.before;
  }
  // The open state is set by hand so that the press closes from 360, an angle the rows above never
  // close from. The sum of 420 has to wrap to 60.
  lockSC::locktrig = true;
  guncontrol::metakid = 360;
  press();
  EXPECT_EQ(angle(), 60) << "closing at 360";
}

TEST_F(LatchTest, EachKindPlaysItsStatesAndTheButtonWorksItToo) {
  showRevolver("SafeWitness");
  clearRecords();
  tapButton(3);
  EXPECT_TRUE(lockSC::locktrig);
  // While this flag is set the fire button pulls nothing, so it must drop when the button is
  // lifted.
  EXPECT_FALSE(lockSC::prstDole) << "lifted with the button";
  EXPECT_EQ(plays("chamberstart", "chamber"), 1) << "the cylinder swings out";
  EXPECT_EQ(plays("lockcolt", "otvarac"), 1);
  EXPECT_EQ(sounds("RevolverLatchOpen"), 1);
  EXPECT_TRUE(d.logged("coltlock"));
  tapButton(3);
  EXPECT_EQ(plays("chamberBack", "chamber"), 1);
  EXPECT_EQ(plays("lockcoltidle", "otvarac"), 1);
  EXPECT_EQ(sounds("RevolverLatchShut"), 1);

  showRevolver("FiveShot");
  clearRecords();
  tapButton(3);
  EXPECT_TRUE(lockSC::rotate);
  EXPECT_EQ(plays("lockrotate", "otvarac"), 1);
  tapButton(3);
  EXPECT_FALSE(lockSC::rotate);
  EXPECT_EQ(plays("lockrotatestop", "otvarac"), 1);
  EXPECT_EQ(plays("chamberstop", "chamber"), 1);
}

TEST_F(LatchTest, TheLoadingGateOpensAndClosesWithoutTurningTheCylinder) {
  showRevolver("SingleActionRevolver");
  // 90 is one of the angles at which the kit loads through the gate; a turn of 60 either way would
  // show at once.
  guncontrol::metakid = 90;
  clearRecords();
  press();
  EXPECT_TRUE(lockSC::locktrig);
  EXPECT_EQ(angle(), 90);
  EXPECT_EQ(plays("locksingle", "otvarac"), 1);
  EXPECT_EQ(plays("chamberstart", "chamber"), 0) << "a gate swings nothing out";
  press();
  EXPECT_FALSE(lockSC::locktrig);
  EXPECT_EQ(angle(), 90);
  EXPECT_EQ(plays("locksingleBack", "otvarac"), 1);
}

TEST_F(LatchTest, OpeningAsksForAnInterstitialOnceEnoughShotsHaveBeenFired) {
  showModel({.name = "SlideLatch", .latch = Latch::Slide});
  // A sliding latch asks from 24 shots on. At 23, opening and closing ask for nothing and leave
  // the count alone.
  guncontrol::NoOfShots = 23;
  press();
  press();
  EXPECT_EQ(interstitials(), 0);
  EXPECT_EQ(guncontrol::NoOfShots, 23) << "the count is kept";
  guncontrol::NoOfShots = 24;
  press();
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(guncontrol::NoOfShots, 0);
  press();

  showRevolver("SafeWitness");  // a Colt latch
  // A Colt latch asks at 20 already, a count at which the sliding one would still wait. The host's
  // record is cleared first, so the 1 below belongs to this opening.
  guncontrol::NoOfShots = 20;
  d.host().clear();
  press();
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(LatchTest, AFailedInterstitialStillOpensTheLatch) {
  showRevolver("SafeWitness");
  // The count is zeroed and the latch opens even though the host call fails, so a failed
  // advertisement neither blocks the player nor comes up again at the next opening.
  d.host().fail(host_method::ShowInterstitial_NoAdmob);
  guncontrol::NoOfShots = 30;
  press();
  EXPECT_TRUE(lockSC::locktrig);
  EXPECT_EQ(guncontrol::NoOfShots, 0);
}

TEST_F(LatchTest, TheHintHandShowsAtMostThreeTimesAndNeverOverAnEmptyCylinder) {
  showRevolver("SafeWitness");
  press();
  d.seconds(0.7);
  EXPECT_EQ(hands(), 0) << "nothing is loaded";
  press();
  guncontrol::metakint = 2;
  int shown = 0;
  // Each round looks 0.6 s after opening, when a hand is up, and again 2 s later, when it has
  // gone. Five openings give three hands in total, so the opening with nothing loaded did not use
  // one up.
  for (int k = 0; k < 5; ++k) {
    press();
    d.seconds(0.6);
    shown += hands();
    d.seconds(2);
    EXPECT_EQ(hands(), 0) << "each hand goes by itself";
    press();
  }
  EXPECT_EQ(shown, 3);
}

TEST_F(LatchTest, ClosingBeforeTheHintLeavesNoHint) {
  showRevolver("SafeWitness");
  guncontrol::metakint = 2;
  press();
  // Closes before the hand is due. The next look comes 0.8 s after the opening, when an
  // uncancelled hint would be showing.
  d.seconds(0.2);
  press();
  d.seconds(0.6);
  EXPECT_EQ(hands(), 0);
}

TEST_F(LatchTest, TheGateShowsItsHintWithTheLineToEmptyTheChamber) {
  showRevolver("SingleActionRevolver");
  guncontrol::metakint = 1;
  press();
  d.seconds(0.55);
  EXPECT_EQ(hands(), 1);
  EXPECT_EQ(plays("HelpEmpty", "touch_to_empty-chamber"), 1);
  EXPECT_TRUE(guncontrol::helpAnimRun) << "the controller shows no hint meanwhile";
  // At 1.0 s after the opening the flag must be down again.
  d.seconds(0.45);
  EXPECT_FALSE(guncontrol::helpAnimRun);
}

}  // namespace
