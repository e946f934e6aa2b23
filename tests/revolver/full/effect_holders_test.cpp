// The full set's effect holders: the shot flag cleared each frame, the
// flashes hidden, and the split object by the particle-effects setting.
#include "revolver/full/effect_holders.h"

#include "shell/settings_flags.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;

namespace {

struct Holders : kit::RevolverTest {};

TEST_F(Holders, TheShotFlagIsClearedInTheFrameOfTheShotAndNoFlashIsLeftShown) {
  showRevolver("SafeWitness");
  for (const char* flash : {"MuzzleFlash", "Flash1", "Flash2"}) EXPECT_FALSE(shown(flash)) << flash;
  loadAll();
  clearRecords();
  request(guncontrol::metakminustrig, 0);
  ASSERT_EQ(sounds("RevolverShot"), 1);
  EXPECT_FALSE(guncontrol::fireend) << "the holder steps after the controller";
  guncontrol::fireend = true;
  d.frame();
  EXPECT_FALSE(guncontrol::fireend);
}

TEST_F(Holders, TheSplitObjectFollowsTheParticleEffectsSetting) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "effects on" : "effects off");
    start();
    SettingsFlags flags = SettingsFlags::load();
    flags.set(Flag::kParticles2, on);
    flags.store();
    view().oruzja[kRow] = "Weapons/Revolver/SafeWitness";
    showBound(kRow);
    EXPECT_EQ(shown("SplitGO"), on);
  }
}

}  // namespace
