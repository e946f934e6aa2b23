// The simplified set's effect holders: the flashes one after another and
// the smoke, and the gun's kick at every shot.
#include "revolver/simplified/effect_holders_vexa.h"

#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

struct SimplifiedEffects : kit::SimplifiedTest {};

TEST_F(SimplifiedEffects, EachShotFlashesInTurnThenSmokesAndKicksTheGun) {
  showSimplified();
  loadAllByCode();
  d.setDelta(0.001);
  clearRecords();
  guncontrolVexa::metakminustrig = true;
  d.frame();
  EXPECT_TRUE(shown("Flash2"));
  EXPECT_EQ(plays("gunshake", "Model"), 1) << "the shake holder saw the shot";
  EXPECT_FALSE(guncontrolVexa::fireend) << "the flash holder cleared it";
  d.seconds(0.03);
  EXPECT_FALSE(shown("Flash2"));
  d.seconds(0.03);
  EXPECT_TRUE(shown("MuzzleFlash"));
  d.seconds(0.03);
  EXPECT_FALSE(shown("MuzzleFlash"));
  EXPECT_TRUE(shown("Flash1"));
  d.seconds(0.04);
  EXPECT_FALSE(shown("Flash1"));
  EXPECT_EQ(plays("smokestart", "Smoke"), 1);
  d.seconds(0.2);
  EXPECT_EQ(plays("iddlegun", "Model"), 1);
  for (int k = 1; k <= 3; ++k) {
    guncontrolVexa::metakid = 60 + 60 * k;  // the next live chamber
    request(guncontrolVexa::metakminustrig, 400);
  }
  EXPECT_EQ(plays("gunshake", "Model"), 4) << "every shot";
  EXPECT_EQ(plays("smokestart", "Smoke"), 4);
}

}  // namespace
