// The simplified set's rod: silent refusals, a drop for every occupied
// chamber, and a second ejection beside a running one.
#include "revolver/simplified/gunempty_vexa.h"

#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

// Ejects with the rod, by touch or tool button 2, and times the case drops that are heard. drops
// runs frames for the given game time and notes when each new drop sounds, counted from its own
// call; earlier drops are left out, and two in one frame give two equal times. Its precision is
// one frame, so the timing case sets steps of 1 ms.
struct SimplifiedRod : kit::SimplifiedTest {
  std::vector<double> drops(double over) {
    std::vector<double> at;
    const double from = Time::time();
    int heard = sounds("RevolverCaseDrop");
    while (Time::time() - from < over) {
      d.frame();
      for (int now = sounds("RevolverCaseDrop"); heard < now; ++heard) at.push_back(Time::time() - from);
    }
    return at;
  }
};

TEST_F(SimplifiedRod, SixOccupiedChambersDropOneAfterAnotherAndTheCountGoesToZero) {
  showSimplified();
  loadAllByCode();
  request(guncontrolVexa::metakminustrig);  // a case among the rounds
  latch();
  d.setDelta(0.001);
  clearRecords();
  d.pressOn("ejector");
  const std::vector<double> at = drops(1.6);
  // The first drop comes at 0.40 s and the rest 0.15 s apart: 0.40 + 5 × 0.15 = 1.15. The fired
  // case drops like the five rounds.
  const std::vector<double> expected = {0.40, 0.55, 0.70, 0.85, 1.00, 1.15};
  ASSERT_EQ(at.size(), expected.size());
  for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 0.01) << "drop " << i;
  EXPECT_EQ(guncontrolVexa::metakint, 0);
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(plays("emptystop", "Cases"), 1);
}

TEST_F(SimplifiedRod, ItRefusesSilentlyWithTheLatchClosedOrALoadOnItsWay) {
  showSimplified();
  loadAllByCode();
  tapButton(2);
  EXPECT_FALSE(guncontrolVexa::emptytrig);
  latch();
  // The count is zeroed by hand so that the loader takes a round although the chambers are full.
  guncontrolVexa::metakint = 0;
  tapPart("RoundTap");
  clearRecords();
  tapButton(2);
  EXPECT_FALSE(guncontrolVexa::emptytrig) << "a round is going in";
  EXPECT_EQ(sounds("RevolverCaseDrop") + sounds("RevolverRefused"), 0);
  d.seconds(1.1);
  tapButton(2);
  EXPECT_TRUE(guncontrolVexa::emptytrig);
}

}  // namespace
