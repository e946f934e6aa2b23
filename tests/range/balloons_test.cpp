/*
 * Switches the range to balloons by message, lets the spawner run, and reads its public fields to
 * judge the balloons in the air and then one that has just been let go. The first part needs
 * several seconds of play, so that at least three are up together.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/rigidbody2d.h"
#include "range/balloons.h"

using namespace eng;

namespace {

using Balloons = kit::Arcade;

// The game-mode state's SetGameMode, sent after the range has started,
// makes the next round a round of balloons.
TEST_F(Balloons, BalloonsRiseFromTheirSpawnPoints) {
  SendMessage(host_object::GameModeSelection, "SetGameMode", range::kBalloons);
  play(4, 0);
  auto& spawner = *range().gameObject().GetComponent<BalloonSpawner>();
  d.seconds(8);
  int seen = 0;
  for (const auto& b : spawner.ballons) {
    if (!b->activeSelf()) continue;
    ++seen;
    auto& body = b->RequireComponent<Rigidbody2D>();
    EXPECT_TRUE(body.gravityScale() >= -0.02f && body.gravityScale() <= -0.005f) << body.gravityScale();
    EXPECT_GT(body.velocity().y, 0) << "it rises";
  }
  EXPECT_GE(seen, 3);
  EXPECT_TRUE(spawner.waitTime >= 0.5f && spawner.waitTime <= 2.f);

  // Each starts on one of the first 16 points.
  const int used = spawner.ballonsUsed;
  // The count is read before the wait, so it names the next balloon to go. It keeps growing past
  // the pool and is wrapped: 12 used with a pool of 10 means index 2.
  for (int i = 0; i < 200 && spawner.ballonsUsed == used; ++i) d.frame();
  Object& fresh = *spawner.ballons[static_cast<size_t>(used % spawner.balloonLength)];
  bool onAPoint = false;
  for (int p = 0; p < BalloonSpawner::kSpawnPoints; ++p)
    onAPoint |=
        glm::distance(glm::vec2(fresh.position()), glm::vec2(spawner.ballooonSpawnPositions[p])) < 0.02f;
  EXPECT_TRUE(onAPoint);
  EXPECT_LT(fresh.RequireComponent<Rigidbody2D>().velocity().y, 0.01f)
      << "a balloon let go again starts at rest";
}

}  // namespace
