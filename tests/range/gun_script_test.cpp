/*
 * Follows the gun through raising, reloading, working the bolt and moving, by stepping time and
 * reading the range's canFire, the bullet display and the gun's position. Sounds are checked
 * against the audio module's record, which keeps times as well as names. The movement tests push
 * the gun far out and let one frame bring it back to its limits.
 */
#include "range/gun_script.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "range_kit.h"

using namespace eng;

namespace {

struct Gun : kit::Range {
  // The sounds a source played since a time, in order.
  std::vector<std::pair<double, std::string>> soundsOn(const std::string& object, double since) {
    // Only one-shot sounds of the named object count, and one played exactly at the given time is
    // included.
    std::vector<std::pair<double, std::string>> out;
    for (const auto& e : d.engine().need<AudioModule>().record())
      if (e.object == object && e.time >= since && e.kind == AudioKind::OneShot)
        out.emplace_back(e.time, e.clip);
    return out;
  }
  GunScript& script() { return *range().gunScript; }
};

TEST_F(Gun, ComesUpFromBelowSoonAfterTheRoundStartsWithoutAReloadSound) {
  openLevel(1, 5);
  chooseCard(1);  // the sniper rifle: five rounds
  chooseLevel(5);
  tap("btn_start");
  // Checked before any frame runs: the gun already waits at its hidden height and counts as
  // reloading.
  EXPECT_EQ(gun().position().y, script().yHidePos);
  EXPECT_TRUE(script().reloading);
  const double start = Time::time();
  d.seconds(0.2);
  EXPECT_FALSE(script().goDown) << "the opening reload is a quarter of a second away";
  gunUp();
  EXPECT_GE(Time::time() - start, 0.25);
  EXPECT_TRUE(soundsOn("RoundScreen", start).empty()) << "the first raise has no reload sounds";
  EXPECT_NEAR(gun().position().y, script().defaultPos.y, 1e-4);
  EXPECT_EQ(range().bulletDisplay->text, "5 / 5");
  EXPECT_TRUE(range().reloadButton->interactable);
}

TEST_F(Gun, ALaterReloadLowersItPlaysItsSoundsInOrderAndGivesWhatTheRoundHasLeft) {
  openLevel(1, 5);
  play(1, 5);  // five shots, a clip of five
  fireAt(centre());
  fireAt(centre());
  // The bolt must be finished before start is taken, or its sounds would be counted among those of
  // the reload. The bound keeps a gun that never gets ready from hanging the test.
  for (int i = 0; i < 120 && !range().canFire; ++i) d.frame();  // the bolt
  const double start = Time::time();
  tap("btn_reload");
  EXPECT_FALSE(range().canFire);
  EXPECT_FALSE(range().reloadButton->interactable);
  d.seconds(0.2);
  EXPECT_LT(gun().position().y, script().defaultPos.y) << "going down";
  reloaded();
  auto sounds = soundsOn("RoundScreen", start);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].second, "range_bolt_up");
  EXPECT_NEAR(sounds[0].first - start, 0.4, 0.05);
  EXPECT_EQ(sounds[1].second, "range_bolt_back");
  // Together with the check above, this puts the second sound about 0.65 s after the tap.
  EXPECT_NEAR(sounds[1].first - sounds[0].first, 0.25, 0.02);
  EXPECT_EQ(range().bulletDisplay->text, "3 / 5") << "three shots are left in the round";
  EXPECT_TRUE(range().canFire);
}

TEST_F(Gun, ASniperRifleWorksItsBoltBetweenShotsButReloadsAnEmptyClip) {
  play(1, 0);  // three shots
  fireAt(centre());
  EXPECT_FALSE(range().canFire) << "the bolt is being worked";
  d.seconds(0.95);
  EXPECT_FALSE(range().canFire);
  // The bolt is done between 0.95 and 1.1 s after the shot, and the two waits close in on that
  // from both sides.
  d.seconds(0.15);
  EXPECT_TRUE(range().canFire) << "after 0.5 s and the two bolt sounds";
  EXPECT_EQ(range().numberOfBullets, 2);
}

TEST_F(Gun, TheStickMovesItAndTheViewHoldsItByItsKind) {
  play(1, 0);
  holdBreath();
  Camera& cam = *Camera::main();
  // Far beyond the limit, so the position after one frame is the limit itself.
  gun().translate({5, 0, 0}, true);
  d.frame();
  EXPECT_NEAR(cam.worldToViewportPoint(gun().position()).x, 0.6f, 1e-4)
      << "a sniper rifle keeps to the middle";
  const glm::vec3 before = gun().position();
  d.setAxis("Horizontal", -1);
  d.frames(60);
  d.setAxis("Horizontal", 0);
  d.frame();
  // Full stick to the left lowers x, hence before minus after; 60 frames make the second.
  EXPECT_NEAR(before.x - gun().position().x, 0.075f, 1e-3) << "a second of full stick";
}

TEST_F(Gun, APistolStaysInsideItsOwnPartOfTheView) {
  play(4, 0);
  Camera& cam = *Camera::main();
  gun().translate({0, 10, 0}, true);
  d.frame();
  EXPECT_NEAR(cam.worldToViewportPoint(gun().position()).y, 0.35f, 1e-4);
  gun().translate({-10, -20, 0}, true);
  d.frame();
  glm::vec3 v = cam.worldToViewportPoint(gun().position());
  EXPECT_NEAR(v.x, 0.f, 1e-4);
  // Below 0, so the gun's origin may sink under the lower edge of the view.
  EXPECT_NEAR(v.y, -0.4f, 1e-4);
}

}  // namespace
