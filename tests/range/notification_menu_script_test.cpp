/*
 * Opens the briefing for a chosen card and level and compares its texts, colours and the turn of
 * the time display. Level times come from the level table, and a card may add seconds of its own.
 * The timed test then starts the round, to see that its clock agrees with what was announced.
 */
#include "range/notification_menu_script.h"

#include <gtest/gtest.h>

#include "engine/colors.h"
#include "range_kit.h"

using namespace eng;

namespace {

struct Briefing : kit::Range {
  NotificationMenuScript& briefing() {
    return range().notificationMenu->RequireComponent<NotificationMenuScript>();
  }
};

// Does not enter the range in SetUp as kit::Range does, so the test can store a weapon's name
// before the scene loads.
struct NamedWeapon : ::testing::Test, kit::RangeStage {};

TEST_F(NamedWeapon, TheBriefingShowsTheLevelTheWeaponsNameTheShotsTheDistanceAndWhatItTakes) {
  kit::RangeStage& t = *this;
  // The stored name begins with a space, which is why the label below has two spaces after the
  // colon.
  t.d.store().setString("VirPozAr0", " Old Faithful");  // card 4's weapon, named in the gun view
  t.enter();
  t.chooseCard(4);
  t.chooseLevel(0);
  auto& b = t.range().notificationMenu->RequireComponent<NotificationMenuScript>();
  EXPECT_EQ(b.levelID->text, "LEVEL 1");
  EXPECT_EQ(b.weaponName->text, "NAME:  Old Faithful");
  EXPECT_EQ(b.ammoDisplay->text, "5");
  EXPECT_EQ(b.distanceDisplay->text, "5 METERS");
  EXPECT_EQ(b.reqScoreDisplay->text, "25 POINTS") << "a whole score shows no decimals";
  EXPECT_EQ(b.timeDisplay->text, "8");
  EXPECT_EQ(b.timeDisplay->gameObject().localEulerAngles().z, 90.f) << "a turned 8: no countdown";
  EXPECT_EQ(b.timeDisplay->color, b.defaultColor);
}

TEST_F(Briefing, AnnouncesTheTimeTheRoundWillCountWithTheCardsExtraSeconds) {
  // This is a reference into the shared level table, so the changes have to come before the level
  // is pressed.
  auto& level = LevelManagerScript::pistolLevels.at(11);
  level.time = 30;
  level.numberOfAmmo = 8;
  openLevel(2, 11);
  chooseCard(2);
  chooseLevel(11);
  // The level's 30 seconds and 2 more for card 2.
  EXPECT_EQ(briefing().timeDisplay->text, "32 S");
  EXPECT_EQ(briefing().timeDisplay->color, colors::red);
  EXPECT_EQ(briefing().timeDisplay->gameObject().localEulerAngles().z, 0.f);
  EXPECT_EQ(briefing().weaponName->text, "") << "no name given";
  start();
  d.frames(2);
  EXPECT_EQ(range().time, 31) << "as many as the round counts";
}

TEST_F(Briefing, AnotherCardOnTheSameLevelAnnouncesTheLevelsOwnTime) {
  // Only the shots are changed: 40 is the level's own time, so the 30 set in the test above must
  // not last into this one.
  LevelManagerScript::pistolLevels.at(11).numberOfAmmo = 8;
  openLevel(0, 11);
  chooseCard(0);
  chooseLevel(11);
  EXPECT_EQ(briefing().timeDisplay->text, "40 S");
}

}  // namespace
