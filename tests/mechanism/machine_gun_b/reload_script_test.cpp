// Set B's tap-worked bolt on "rel_button", on the belt gun that each shot
// cycles: every touch moves it the other way.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

using TapBolt = kit::MachineGunTest;

TEST_F(TapBolt, ItAlternatesAndChargesOnlyForwardWithTheBoxIn) {
  showMachineGun("TapBoltBelt");
  struct Tap {
    bool boxIn;
    bool back, charged;
  };
  for (const Tap t : {Tap{false, true, false}, Tap{false, false, false}, Tap{true, true, false},
                      Tap{true, false, true}, Tap{true, true, false}}) {
    if (t.boxIn != mg_clip_script::clip) insertBox();
    tapPart("rel_button");
    EXPECT_EQ(reload_script::reloaded, t.back);
    EXPECT_EQ(reload_script::OnceReloaded, t.charged);
  }
  eng::Object& bolt = d.require("rel_button");
  bolt.RequireComponent<reload_script>().noReload = true;
  bolt.SetActive(false);
  bolt.SetActive(true);
  EXPECT_TRUE(reload_script::OnceReloaded) << "enabled with noReload, it counts as charged";
}

}  // namespace
