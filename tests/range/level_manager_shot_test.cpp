/*
 * Follows a shot from the aim point to its score, mark and colour, and a round from its shots to
 * the results and the store. Many tests change a level's row in the static tables first, which
 * must happen before play, since the round takes its shots, time and required score from there.
 * The fixture fires at the centre or at a fraction of the target's radius away from it, so the
 * expected points can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/colors.h"
#include "range_kit.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

struct Shots : kit::Range {
  // Returns a reference into the static table, so a change made through it counts for rounds
  // started afterwards.
  PrecisionLevel& pistolLevel(int n) { return LevelManagerScript::pistolLevels.at(static_cast<size_t>(n)); }
  std::string row(size_t i) {
    return range().scoreHolder->gameObject().child(i)->RequireComponent<Text>().text;
  }
};

TEST(Target, IsPlacedAndScaledByItsDistanceAndClass) {
  struct Case {
    int card, level, distance;
    float y, scale, cameraSize;
  };
  // A pistol at 5.1 m is at its nearest, at 100.1 m at its farthest.
  const Case cases[] = {
      {.card = 4, .level = 0, .distance = 5, .y = -0.4512f, .scale = 0.7505f, .cameraSize = 1.401f},
      {.card = 4, .level = 0, .distance = 100, .y = 0.6888f, .scale = 0.2505f, .cameraSize = 0.451f},
      {.card = 3,
       .level = 0,
       .distance = 75,
       .y = 0.0888f + 0.6472f * -0.0008f,
       .scale = 0.3752f,
       .cameraSize = 0.7f},
      {.card = 1, .level = 29, .distance = 850, .y = 0.8608f, .scale = 0.0667f, .cameraSize = 0.1213f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    // A stage of its own for each case, entered before the table is changed so that the levels are
    // there to change.
    kit::RangeStage t;
    t.enter();
    // Card 1 uses the sniper table, card 3 the rifle table and card 4 the pistol table. The row
    // changed must be in the table the card reads, or the new distance has no effect.
    auto& table = c.card == 1   ? LevelManagerScript::sniperLevels
                  : c.card == 3 ? LevelManagerScript::rifleLevels
                                : LevelManagerScript::pistolLevels;
    table.at(static_cast<size_t>(c.level)).targetDistance = c.distance;
    t.openLevel(c.card, c.level);
    t.play(c.card, c.level);
    Object& target = *t.range().precisionTarget;
    EXPECT_NEAR(target.position().y, c.y, 2e-3);
    EXPECT_NEAR(target.localScale().x, c.scale, 2e-3);
    EXPECT_NEAR(t.range().precisionCamera->orthographicSize, c.cameraSize, 2e-3);
    // The camera has to follow the target's height, or the close view would drift off it at other
    // distances.
    EXPECT_NEAR(t.range().precisionCamera->gameObject().position().y, target.position().y, 1e-5);
    EXPECT_EQ(t.range().precisionCamera->gameObject().position().z, -6.f);
  }
}

TEST_F(Shots, AShotScoresByItsDistanceFromTheCentreOfTheTarget) {
  play(4, 0);
  fireAt(centre());
  EXPECT_EQ(range().scoreDisplay->text, "10.00");
  EXPECT_EQ(range().scoreDisplay->color, colors::green);
  // Points fall evenly from 10 at the centre to 0 at the rim: half the radius gives 10 * (1 - 0.5)
  // = 5.
  fireAt(off(0.5f));
  EXPECT_EQ(range().scoreDisplay->text, "5.00");
  EXPECT_EQ(range().comboDisplay->text, "15.00/25.00");
  fireAt(off(1.f));  // on the rim: the target is hit, for nothing
  EXPECT_EQ(range().scoreDisplay->text, "0");
  d.frames(3);       // the last shot's colour has gone
  fireAt(off(2.f));  // beside the target
  EXPECT_EQ(range().scoreDisplay->text, "MISS");
  EXPECT_EQ(range().scoreDisplay->color, colors::red);
  // Four shots are fired but there are five entries: the list is as long as the level's shots from
  // the start.
  ASSERT_EQ(range().scores.size(), 5u);
  EXPECT_EQ(range().hitOrMiss[0], "HIT");
  // The shot on the rim leaves a mark but scores 0, and is listed as a miss.
  EXPECT_EQ(range().hitOrMiss[2], "MISS");
  EXPECT_EQ(range().hitOrMiss[3], "MISS");
  EXPECT_EQ(range().precisionTarget->childCount(), 2u + 3u) << "a mark for each shot on the target";
  EXPECT_EQ(range().precisionTarget->child(2)->RequireComponent<SpriteRenderer>().sortingOrder(), 3);
}

TEST_F(Shots, TheShotsColourLastsThreeFrames) {
  play(4, 0);
  fireAt(centre());  // the shot's frame and the next
  EXPECT_EQ(range().scoreDisplay->color, colors::green);
  d.frame();
  // The colour goes back to the default on its own, and by then the muzzle flash is off too.
  EXPECT_EQ(range().scoreDisplay->color, range().defaultScoreColor);
  EXPECT_FALSE(range().gunFlash->activeSelf());
}

TEST_F(Shots, APassNeedsTheTotalRoundedToHundredthsAndIsKeptAtOnce) {
  // The total is rounded before it is compared: 29.996 taken as it is would fall short of 30.
  pistolLevel(0).reqScore = 30;
  d.host().clear();
  play(4, 0);
  // Five shots of 5.9992 make 29.996, which rounds to 30.00.
  for (int i = 0; i < 5; ++i) fireAt(off(0.40008f));
  d.seconds(0.3);
  ASSERT_TRUE(shows(range().roundOver));
  EXPECT_EQ(range().levelStatusDisplay->text, "LEVEL COMPLETED");
  EXPECT_EQ(range().levelStatusDisplay->color, colors::green);
  EXPECT_EQ(range().roundOverCurrentScoreDisplay->text, "30.00");
  EXPECT_EQ(range().roundOverReqScoreDisplay->text, "30.00");
  EXPECT_EQ(row(0), "01\t-\t6.00\t\t-\tHIT");
  EXPECT_EQ(range().roundOverLevelName->text, "LEVEL  1");
  // The persisted values are read, so the result has to be saved by now. The pass opens the next
  // level, index 1, while the best belongs to the level played, index 0.
  const auto& kept = d.store().persisted();
  EXPECT_EQ(std::get<int32_t>(kept.at("gun4level1")), 1);
  EXPECT_EQ(std::get<float>(kept.at("bestScoreGun4level0")), 30.f);
  EXPECT_TRUE(range().nextButton->interactable);
  EXPECT_EQ(d.host().callsOf(host_method::Vibrate).size(), 5u);
}

TEST_F(Shots, ABetterBestIsKeptAndAWorseOneLeftAlone) {
  d.store().setFloat("bestScoreGun4level0", 42.f);
  play(4, 0);
  shootRound(&Shots::centre, 5);
  EXPECT_EQ(d.store().getFloat("bestScoreGun4level0"), 50.f);
  tap("btn_replay");
  gunUp();
  // Each shot gives 10 * (1 - 0.3) = 7, so the round makes 35: enough to pass, but less than the
  // best of 50.
  for (int i = 0; i < 5; ++i) fireAt(off(0.3f));
  d.seconds(0.3);
  EXPECT_EQ(range().levelStatusDisplay->text, "LEVEL COMPLETED");
  EXPECT_EQ(d.store().getFloat("bestScoreGun4level0"), 50.f);
}

TEST_F(Shots, AFailLeavesTheLevelsAndTheNextButtonAsTheyWere) {
  // Unlocked beforehand, so that the button has a reason to be active after the failure.
  openLevel(4, 1);
  play(4, 0);
  // About 1 point a shot makes 5 in all, far from the 25 needed.
  for (int i = 0; i < 5; ++i) fireAt(off(0.9f));
  d.seconds(0.3);
  EXPECT_EQ(range().levelStatusDisplay->text, "LEVEL FAILED");
  EXPECT_EQ(range().levelStatusDisplay->color, colors::red);
  EXPECT_TRUE(range().nextButton->interactable) << "level 2 was open already";
  EXPECT_FALSE(d.store().hasKey("bestScoreGun4level0"));
}

TEST_F(Shots, WhenTheTimeRunsOutTheRoundEndsWithItsUnfiredShotsListedEmpty) {
  pistolLevel(0).useTimer = true;
  pistolLevel(0).time = 10;
  play(4, 0);
  d.frames(2);
  EXPECT_EQ(range().timer->text, "9") << "the first second goes as soon as the gun is up";
  fireAt(centre());
  // The clock shows 9 when the shot is fired. After 7.9 seconds it has not reached 0, and the 1.2
  // seconds below carry it past the end.
  d.seconds(7.9);
  EXPECT_FALSE(shows(range().roundOver));
  d.seconds(1.2);
  ASSERT_TRUE(shows(range().roundOver));
  EXPECT_EQ(range().timer->text, "0");
  EXPECT_EQ(row(0), "01\t-\t10.00\t\t-\tHIT");
  // A shot never fired keeps its row with 0.00 and an empty last column, which tells it apart from
  // a miss.
  EXPECT_EQ(row(1), "02\t-\t0.00\t\t-\t");
  EXPECT_EQ(row(4), "05\t-\t0.00\t\t-\t");
  EXPECT_EQ(range().precisionTarget->childCount(), 3u) << "the last shot left no mark";
  d.seconds(3);
  EXPECT_EQ(range().timer->text, "0") << "the countdown ended";
}

TEST_F(Shots, TheCountdownsLastSecondsTickInRed) {
  pistolLevel(0).useTimer = true;
  pistolLevel(0).time = 7;
  play(4, 0);
  // From 7 the clock goes to 6 at once and to 5 after a second. A single tick by then means that
  // not every second is heard.
  d.seconds(1.05);
  EXPECT_EQ(range().timer->text, "5");
  EXPECT_EQ(plays("range_timer_tick"), 1u);
}

TEST_F(Shots, SomeCardsGetMoreTimeOnLongLevels) {
  struct Case {
    int card, shots, extra;
  };
  // The extra seconds depend on card and shots together: card 2 gets 2 at six shots and none at
  // five, card 10 gets 4 at seven and none at six, and card 0 gets none even at eight.
  for (const Case& c : {Case{2, 6, 2}, Case{2, 5, 0}, Case{10, 7, 4}, Case{10, 6, 0}, Case{0, 8, 0}})
    EXPECT_EQ(LevelManagerScript::countdownBonus(c.card, c.shots), c.extra) << c.card << " " << c.shots;
}

TEST_F(Shots, AFailingVibrationDoesNotStopTheShot) {
  // The host call is made to fail before the round, and the shot must still use a bullet and
  // score.
  d.host().fail(host_method::Vibrate);
  play(4, 0);
  fireAt(centre());
  EXPECT_EQ(range().numberOfBullets, 4);
  EXPECT_EQ(range().scoreDisplay->text, "10.00");
}

TEST_F(Shots, NoShotWithoutARoundsGunOrAfterTheRoundsEnd) {
  // Fire and reload are pressed on the weapon menu, where no gun exists yet.
  key(Key::Space);
  key(Key::R);
  EXPECT_EQ(d.errors(), 0u);
  play(4, 0);
  shootRound(&Shots::centre, 5);
  const size_t shots = plays("range_pistol_shot");
  key(Key::Space);
  key(Key::Space);
  EXPECT_EQ(plays("range_pistol_shot"), shots) << "the round is over";
  EXPECT_EQ(range().numberOfBullets, 0);
  tap("btn_next_level");
  // The round has been cleared and its gun is gone, so the key must do nothing here either.
  key(Key::Space);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Shots, ShotsGoOnTheRowsOfTheResultsAsFarAsThereAreRows) {
  pistolLevel(0).numberOfAmmo = 12;
  play(4, 0);
  range().scores.assign(14, 1.f);  // more entries than rows, as after two bonuses
  range().hitOrMiss.assign(14, "HIT");
  // One bullet left makes the next shot the last, so the results are filled from lists of 14
  // entries with just 12 rows to show them. Row index 11 is the last that may be written.
  range().numberOfBullets = 1;
  fireAt(centre());
  d.seconds(0.3);
  EXPECT_TRUE(shows(range().roundOver));
  EXPECT_EQ(row(11), "12\t-\t1.00\t\t-\tHIT");
  EXPECT_EQ(range().levelStatusDisplay->text, "LEVEL FAILED");
}

}  // namespace
