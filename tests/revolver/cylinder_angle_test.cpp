// Every way a part turns the cylinder, and both readings of the angle, as
// tables: the wraps differ from part to part.
#include "revolver/cylinder_angle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace revolver::angle;

namespace {

TEST(CylinderAngle, UnderTheHammerChambersOneToSixSitAtMultiplesOfSixty) {
  // Chamber n sits at exactly 60 * n and no angle is wrapped first: six is at 360 but not at 0,
  // and 420 is not read as 60. Anything else gives 0, for no chamber.
  const std::vector<std::pair<int, int>> rows = {{60, 1},  {120, 2}, {180, 3}, {240, 4}, {300, 5},
                                                 {360, 6}, {0, 0},   {30, 0},  {90, 0},  {330, 0},
                                                 {420, 0}, {-60, 0}, {59, 0},  {61, 0}};
  for (auto [a, chamber] : rows) EXPECT_EQ(chamberUnderHammer(a), chamber) << "angle " << a;
}

TEST(CylinderAngle, AtTheGateChambersOneToSixSitHalfAChamberOff) {
  // Chamber n sits at 60 * n - 90, except that the first is at 330 and not at -30, which reads as
  // no chamber.
  const std::vector<std::pair<int, int>> rows = {{330, 1}, {30, 2}, {90, 3},  {150, 4}, {210, 5}, {270, 6},
                                                 {0, 0},   {60, 0}, {360, 0}, {300, 0}, {390, 0}, {-30, 0}};
  for (auto [a, chamber] : rows) EXPECT_EQ(chamberAtGate(a), chamber) << "angle " << a;
}

// One kind of turn with its expected results. A std::function lets plain functions and the lambdas
// that fix a chamber count share one table.
struct Turn {
  std::string move;
  std::function<int(int)> turn;
  std::vector<std::pair<int, int>> fromTo;
};

TEST(CylinderAngle, EachPartTurnsWithItsOwnWrap) {
  // Turning back gives 360 where 0 would come out, since 0 is no chamber under the hammer: 60 goes
  // to 360. Turning forward, 360 goes to 60, yet 330 goes to 390 without a wrap. With five
  // chambers the top is 300, so a pull takes 60 to 300 and a load takes 300 to 60.
  const std::vector<Turn> table = {
      {"one chamber on (latch closing, load scan)",
       forwardOneChamber,
       {{60, 120}, {300, 360}, {360, 60}, {420, 60}, {330, 390}}},
      {"one chamber back (hammer, spins)",
       backOneChamber,
       {{360, 300}, {120, 60}, {60, 360}, {30, 360}, {0, 360}}},
      {"a pull, six chambers",
       [](int a) { return pullTurn(a, 6); },
       {{120, 60}, {60, 360}, {0, 360}, {360, 300}}},
      {"a pull, five chambers", [](int a) { return pullTurn(a, 5); }, {{120, 60}, {60, 300}, {300, 240}}},
      {"a load, six chambers", [](int a) { return loadTurn(a, 6); }, {{60, 120}, {300, 360}, {360, 60}}},
      {"a load, five chambers", [](int a) { return loadTurn(a, 5); }, {{240, 300}, {300, 60}, {360, 60}}},
      {"the latch opening", latchOpens, {{60, 60}, {120, 60}, {360, 300}, {0, 60}}},
      {"half cock", halfCock, {{60, 30}, {30, 330}, {0, 330}, {360, 330}, {120, 90}}},
      {"full cock", fullCock, {{30, 360}, {330, 300}, {90, 60}, {60, 360}}},
      {"one gate position back", backOneGatePosition, {{30, 330}, {270, 210}, {90, 30}, {330, 270}}},
  };
  // The message names the move and the angle, as one loop serves the whole table.
  for (const Turn& t : table)
    for (auto [from, to] : t.fromTo) EXPECT_EQ(t.turn(from), to) << t.move << " from " << from;
}

TEST(CylinderAngle, HalfCockAndFullCockCarryAChamberToTheGateAndBack) {
  for (int chamber = 1; chamber <= 6; ++chamber) {
    // Starts with this chamber under the hammer. The way there and back does not end on the same
    // chamber: from 60, half cock gives 30, the second at the gate, and full cock then gives 360,
    // the sixth under the hammer. So the checks ask only that some chamber is lined up.
    const int a = 60 * chamber;
    const int gate = halfCock(a);
    EXPECT_NE(chamberAtGate(gate), 0) << "chamber " << chamber << " at half cock";
    EXPECT_NE(chamberUnderHammer(fullCock(gate)), 0) << "chamber " << chamber << " back at full cock";
  }
}

}  // namespace
