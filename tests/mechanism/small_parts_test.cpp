// The parts worked by a tap or a swipe: hammer, slide stop, dust cover,
// folding stock and front handle, silencer.
#include <gtest/gtest.h>

#include "mechanism/main/drag_go.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/kundak.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/panel_up.h"
#include "mechanism/main/slide_release.h"
#include "mechanism/main/swipe_horiz.h"
#include "weapon_kit.h"

using namespace eng;

namespace {

struct Parts : kit::WeaponTest {
  // Writes the lever's static flags directly, leaving the weapon unlocked and in single fire, so
  // the tests need no swipe on the lever.
  void offSafe() {
    swipeHoriz::locked = false;
    swipeHoriz::auto_ = true;
    swipeHoriz::fAutob = false;
  }
  // Each shot takes 11 frames: the press frame, nine held and the release frame. In single fire a
  // hold gives one shot, so n taps use n rounds.
  void fireSingles(int n) {
    for (int i = 0; i < n; ++i) tapButton(1, 9);
  }
  // Reads the renderer the player sees, so the tests can compare it with the panelOpen flag.
  bool coverShownOpen() { return d.require("PanelDown").RequireComponent<SpriteRenderer>().enabled(); }
};

TEST_F(Parts, TappingTheHammerCocksAndLowersItButNotWhileTheSlideIsBack) {
  showModular("HammerPistol");
  ASSERT_FALSE(orozS::cocked);
  tapPart("Oroz");
  EXPECT_TRUE(orozS::cocked);
  EXPECT_EQ(plays("orozBack", "Oroz"), 1);
  tapPart("Oroz");
  EXPECT_FALSE(orozS::cocked);
  EXPECT_EQ(plays("orozFwdSlow", "Oroz"), 1);
  EXPECT_EQ(sounds("cock"), 2);

  seatMagazine();
  charge();
  offSafe();
  // Fifteen shots use up the whole magazine, which sets zadnjiMetak and leaves the slide back.
  fireSingles(15);
  ASSERT_TRUE(mguntrigger::zadnjiMetak);
  // The hammer's state after the last shot is not assumed; it is remembered, and the tap must
  // leave it as it was.
  bool before = orozS::cocked;
  clearRecords();
  tapPart("Oroz");
  EXPECT_EQ(orozS::cocked, before);
  // The refused tap still makes its sound, but neither hammer clip may play.
  EXPECT_EQ(sounds("cock"), 1);
  EXPECT_EQ(plays("orozBack") + plays("orozFwdSlow"), 0);
}

TEST_F(Parts, TheSlideStopLetsAHeldBackSlideRunHome) {
  showModular("HammerPistol");
  tapPart("slideRel");
  EXPECT_EQ(sounds("slideRelease"), 0) << "nothing held back";
  EXPECT_FALSE(SlideRelease::prstDole);

  seatMagazine();
  charge();
  offSafe();
  fireSingles(15);
  // This press takes the empty magazine out; the two presses in seatMagazine then put a full one
  // in. The slide stays back through all of it, as the assertion on zadnjiMetak requires.
  tapButton(4);
  seatMagazine();
  ASSERT_TRUE(mguntrigger::zadnjiMetak);
  clearRecords();
  tapPart("slideRel");
  EXPECT_EQ(sounds("slideRelease"), 1);
  EXPECT_FLOAT_EQ(lastPitch("slideRelease"), 1.18f);
  EXPECT_EQ(plays("slideDown", "slideRel"), 1);
  EXPECT_EQ(plays("rel_part_fwd2", "rel_button"), 1);
  EXPECT_FALSE(mguntrigger::zadnjiMetak);
  EXPECT_TRUE(gizmo::OnceReloaded);
  fireSingles(1);
  // No charge() comes before this shot: the slide running home has chambered a round by itself, so
  // one shot from 15 leaves 14.
  EXPECT_EQ(counter(), "14/15");
}

TEST_F(Parts, TheDustCoverOpensAndClosesWithOneSound) {
  showModular("TransparentRifle");
  ASSERT_FALSE(PanelUp::panelOpen);
  tapPart("PanelUp");
  EXPECT_TRUE(PanelUp::panelOpen);
  EXPECT_TRUE(coverShownOpen());
  tapPart("PanelUp");
  EXPECT_FALSE(PanelUp::panelOpen);
  EXPECT_FALSE(coverShownOpen());
  EXPECT_EQ(sounds("PanelSnd"), 2);
  EXPECT_FLOAT_EQ(lastPitch("PanelSnd"), 1.3f);
}

TEST_F(Parts, TheStockFoldsAndUnfoldsByItsSwipesWithThePitchOfEachOutcome) {
  showTemplate("Weapons/M05N1", 24);  // the M05's folding stock
  kundak& stock = d.require("Stock").RequireComponent<kundak>();
  EXPECT_EQ(plays("buttAnimIn", "Stock"), 1) << "unfolded once on the first show";
  EXPECT_TRUE(stock.buttOut());
  // The steps run in order on one stock, so each starts from the state the last one left. A
  // horizontal swipe has a fixed outcome, +120 folds and -120 unfolds, and repeating it changes
  // nothing and sounds at 1.8. A vertical -120 toggles. Folding sounds at 0.96 and unfolding at
  // 1.1.
  struct Step {
    glm::vec2 by;
    bool outAfter;
    float pitch;
  };
  for (const Step s : {Step{{120, 0}, false, 0.96f}, Step{{120, 0}, false, 1.8f}, Step{{-120, 0}, true, 1.1f},
                       Step{{-120, 0}, true, 1.8f}, Step{{0, -120}, false, 0.96f},
                       Step{{0, -120}, true, 1.1f}, Step{{0, 120}, true, 1.1f}}) {
    swipe("Stock", s.by);
    EXPECT_EQ(stock.buttOut(), s.outAfter) << s.by.x << "," << s.by.y;
    EXPECT_FLOAT_EQ(lastPitch("StockSnd"), s.pitch) << s.by.x << "," << s.by.y;
  }
  stock.GunStock();
  EXPECT_FALSE(stock.buttOut());
  tapPart("Stock");  // the press after the button toggles it, the release only forgets the button
  EXPECT_TRUE(stock.buttOut());
}

TEST_F(Parts, TheSilencerDroppedOnTheMuzzleSuppressesShotsFromOnePointSixSecondsOn) {
  start();
  showBound(24);
  seatMagazine();
  tapButton(3);
  d.seconds(0.1);
  charge();
  // Compares the sound counts before and after one tap, so the answer describes that shot alone,
  // and "none" means that nothing was fired.
  auto shot = [&] {
    int loud = sounds("GunShot"), quiet = sounds("SupressedShot");
    tapButton(1, 9);
    return sounds("SupressedShot") > quiet ? "suppressed" : sounds("GunShot") > loud ? "loud" : "none";
  };
  // Dropped away from the muzzle: refused, back at rest.
  swipe("as_006_silencer_1", {0, 200});
  EXPECT_EQ(sounds("Locked", "as_006_silencer_1"), 1);
  EXPECT_EQ(plays("silIdle"), 1);
  d.seconds(0.3);  // back at rest

  glm::vec2 muzzle = d.screenPointOf("Muzzle");
  d.drag({at("as_006_silencer_1"), muzzle}, 10);
  EXPECT_TRUE(d.logged("\t   NA POZICIJI JE"));
  EXPECT_EQ(plays("sil"), 1);
  EXPECT_STREQ(shot(), "loud");  // 0.18 s after the drop
  // The loud shot took 11 frames, about 0.18 s, so 1.45 s more makes 1.63 s since the drop, just
  // past the 1.6 s at which suppression begins.
  d.seconds(1.45);
  EXPECT_STREQ(shot(), "suppressed");
  EXPECT_EQ(plays("as_recoil_sil_on") + plays("as_recoil_sil_off"), 0) << "not the assault model";
  EXPECT_GT(effectPlays("eff_pucaj_2"), 0);

  // Taking it off is delayed as well: the shot straight after the tap is still suppressed, and one
  // about 1.7 s after it is loud.
  tapPart("as_006_silencer_1");
  EXPECT_STREQ(shot(), "suppressed");
  d.seconds(1.5);
  EXPECT_STREQ(shot(), "loud");
  EXPECT_EQ(plays("sil_off"), 1);
}

TEST_F(Parts, ButtonSevenFitsTheSilencerSlowerAndIgnoresPressesDuringTheMotion) {
  showTemplate("Weapons/M05N1", 24);
  dragGO& silencer = d.require("as_006_silencer_1").RequireComponent<dragGO>();
  silencer.StaviKapislu();
  d.seconds(1);
  silencer.StaviKapislu();  // during the motion: nothing
  // With the second before it this makes 2.6 s for the slower clip sil2. The zero count of sil_off
  // shows that the second call did not start a removal.
  d.seconds(1.6);
  EXPECT_TRUE(dragGO::silencer_on);
  EXPECT_EQ(plays("sil2"), 1);
  EXPECT_EQ(plays("sil_off"), 0);

  // silencer_on is static and outlives the weapon, so showing a weapon has to clear it.
  view().BackKey();
  d.frame();
  showBound(24);
  EXPECT_FALSE(dragGO::silencer_on) << "a weapon shown again starts without it";
}

}  // namespace
