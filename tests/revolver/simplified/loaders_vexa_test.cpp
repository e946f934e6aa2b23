// The simplified set's tap loaders and their tool buttons: one round at a
// time, the moon clip, and the phone's vibration when it goes home.
#include "revolver/simplified/loaders_vexa.h"

#include "services/host_names.h"
#include "shell/save_load_global_settings.h"
#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

// Loads by tool buttons 5 and 6 and checks the count, the sounds and the calls made to the phone.
// opened shows the revolver, opens the latch and clears the records, so it comes first in each
// case. vibration replaces all the settings flags, leaving every one but its own off. vibrations
// counts only Vibrate calls with the argument "2".
struct SimplifiedLoaders : kit::SimplifiedTest {
  void vibration(bool on) {
    SettingsFlags flags(std::vector<bool>(Flag::kCount, false));
    flags.set(Flag::kVibrate, on);
    save_load_GlobalSettings::checkKontrole_b = flags;
  }
  size_t vibrations() {
    size_t n = 0;
    for (const auto& c : d.host().calls()) n += c.method == host_method::Vibrate && c.arg == "2";
    return n;
  }
  void opened() {
    showSimplified();
    latch();
    clearRecords();
  }
};

TEST_F(SimplifiedLoaders, ButtonFiveLoadsARoundAndASecondTapWithinTheSecondIsRefused) {
  opened();
  tapButton(5);
  EXPECT_TRUE(d.logged("Dodaj metak prolazi"));
  EXPECT_TRUE(d.logged("PrstGore Ide"));
  d.seconds(0.5);
  // Unlike in the full set, this tap does not restart the wait: the round still goes in 1.0 s
  // after the first tap, which is 0.5 s from here.
  tapButton(5);
  const double at = secondsUntil([&] { return counter() == "1/6"; });
  EXPECT_NEAR(at, 0.5, 0.05) << "the first tap's second runs on";
  d.seconds(1.2);
  EXPECT_EQ(counter(), "1/6");
}

TEST_F(SimplifiedLoaders, AMoonClipVibratesThePhoneAsItGoesHomeWhenThePlayerLetsIt) {
  opened();
  vibration(true);
  tapButton(6);
  EXPECT_TRUE(d.logged("DodajMoon_moonVexa"));
  // The looks at 0.95 s and 1.05 s enclose the vibration at 0.99 s.
  d.seconds(0.95);
  EXPECT_EQ(vibrations(), 0u);
  d.seconds(0.1);
  EXPECT_EQ(vibrations(), 1u) << "at 0.99 s";
  EXPECT_EQ(counter(), "6/6");
  d.seconds(0.2);
  EXPECT_EQ(sounds("RevolverRoundIn"), 1);
}

TEST_F(SimplifiedLoaders, WithVibrationOffTheMoonClipDoesNotVibrate) {
  opened();
  vibration(false);
  tapButton(6);
  d.seconds(1.2);
  EXPECT_EQ(vibrations(), 0u);
  EXPECT_EQ(counter(), "6/6");
}

TEST_F(SimplifiedLoaders, AFailingPhoneStillLetsTheMoonClipFinish) {
  opened();
  vibration(true);
  // The host's failure must not break off the load: the request still has to be cleared, the
  // sprite put back and the cylinder filled.
  d.host().fail(host_method::Vibrate);
  tapButton(6);
  d.seconds(1.2);
  EXPECT_FALSE(guncontrolVexa::moontrig);
  EXPECT_TRUE(shown("MoonTap")) << "the clip is back at rest";
  EXPECT_EQ(counter(), "6/6");
  tapButton(6);
  EXPECT_FALSE(guncontrolVexa::moontrig) << "a second clip into a full cylinder is refused";
}

}  // namespace
