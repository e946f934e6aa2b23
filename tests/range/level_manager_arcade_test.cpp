/*
 * Plays the range's arcade modes the way a player would, on a staged scene, and checks what the
 * LevelManagerScript shows and counts. The two helper functions find a target, steer the aim mark
 * over it and fire until the score rises, so the loop over the modes needs no knowledge of how
 * each one moves its targets. That loop builds a stage of its own for each mode, while the tests
 * on the Arcade fixture start one mode and set up the state they need before shooting.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/physics2d.h"
#include "range/linear_targets.h"
#include "range/moles.h"
#include "shell/game_mode_selection.h"

using namespace eng;

namespace {

using Arcade = kit::Arcade;

// A shown target of the mode, the one nearest the aim mark.
ArcadeTarget* nearestTarget(kit::ArcadeStage& t) {
  // Distances are taken in the plane, so a target's depth does not count. The result is null when
  // no target is both active and above zero hit points, and callers must be ready for that.
  ArcadeTarget* best = nullptr;
  float bestDistance = 1e9f;
  for (ArcadeTarget* target : t.targets<ArcadeTarget>()) {
    if (!target->gameObject().activeInHierarchy() || target->HP <= 0) continue;
    const float d = glm::distance(glm::vec2(target->gameObject().position()), t.aimPoint());
    if (d < bestDistance) bestDistance = d, best = target;
  }
  return best;
}

// Plays until a target falls: steers the aim mark onto the nearest target
// with the stick and presses FIRE whenever it is over it. The value of the
// target that fell, or 0.
int playUntilATargetFalls(kit::ArcadeStage& t, double seconds = 40) {
  // The limit counts passes of the loop at sixty to the second: the default 40 allows 2400 of
  // them.
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    ArcadeTarget* target = nearestTarget(t);
    if (!target) {
      t.d.frame();
      continue;
    }
    Collider2D* zone = target->gameObject().GetComponent<Collider2D>();
    // The collider under the mark must be the chosen target's own. If another one is found there,
    // the mark keeps steering towards the target instead of firing.
    if (physics2D().overlapPoint(t.aimPoint()) == zone) {
      // Value and score are read before the shot, since the shot may take the target down and
      // change the score.
      const int value = target->value;
      const int before = t.range().score;
      t.stick({0, 0});
      t.fire();
      // A hit that leaves hit points does not raise the score, so the loop goes on to another shot
      // at such a target.
      if (t.range().score > before) return value;
      continue;
    }
    glm::vec2 d = glm::vec2(target->gameObject().position()) - t.aimPoint();
    // Beyond 0.05 units the stick is pushed fully; nearer, the push shrinks with the distance, so
    // 0.02 away gives 0.4. This keeps the mark from swinging past the target, and a distance of
    // zero is never normalized.
    t.stick(glm::length(d) > 0.05f ? glm::normalize(d) : d / 0.05f);
    t.d.frame();
  }
  return 0;
}

// Every arcade mode, from its button on the weapon menu to a target shot
// down and back to the menu.
TEST(ArcadeModes, EveryModePlaysFromItsButton) {
  for (int mode : {range::kSlidingTargets, range::kBalloons, range::kZombies, range::kPopUpTargets,
                   range::kDucks, range::kMoles}) {
    const char* name = range::gameModeRow(mode)->name;
    SCOPED_TRACE(name);
    kit::ArcadeStage t;
    t.enter();
    t.startMode(mode);
    LevelManagerScript& r = t.range();
    EXPECT_EQ(GameModeSelection::GameMode, mode);
    EXPECT_TRUE(t.shows(r.gameUI));
    EXPECT_TRUE(r.gun) << "the card's gun comes in every mode";
    EXPECT_EQ(t.text(r.levelNameDisplay), name);
    EXPECT_EQ(r.comboDisplay->gameObject().parent()->RequireComponent<Text>().text, "COMBO");
    EXPECT_EQ(r.scoreDisplay->gameObject().parent()->RequireComponent<Text>().text, "SCORE");
    EXPECT_FALSE(t.shows(r.precisionTarget));
    EXPECT_TRUE(t.shows(r.aim));
    EXPECT_EQ(t.text(r.bulletDisplay), "9 / 9");

    // Counted before the shooting, so that the check below sees a burst of this round.
    const size_t bursts = t.plays("range_target_burst");
    const int value = playUntilATargetFalls(t);
    ASSERT_GT(value, 0) << "no target fell";
    EXPECT_EQ(t.combo(), 1);
    EXPECT_EQ(t.score(), value) << "the first to fall scores its value once";
    EXPECT_GT(t.plays("range_target_burst"), bursts) << "its burst is heard";
    EXPECT_TRUE(t.d.find("HitEffect(Clone)"));
    EXPECT_EQ(t.d.errors(), 0u);

    t.key(Key::Back);
    EXPECT_TRUE(t.shows(r.chooseWeaponMenu)) << "back to the weapon menu, its mode still chosen";
    EXPECT_FALSE(t.shows(r.gameUI));
    EXPECT_FALSE(r.gun);
    EXPECT_EQ(t.shown<ArcadeTarget>(), 0);
    // The wait gives a target that was still due time to appear, which a check right after the key
    // would not notice.
    t.d.seconds(6);
    EXPECT_EQ(t.shown<ArcadeTarget>(), 0) << "the mode has ended";
    EXPECT_TRUE(r.passSelectWeapon);
    t.chooseCard(4);
    EXPECT_TRUE(t.shows(r.gameUI)) << "the next card starts another round of the mode";
    EXPECT_EQ(t.text(r.scoreDisplay), "0");
  }
}

TEST_F(Arcade, PrecisionFromItsButtonOpensTheLevelsAgain) {
  // Another mode is chosen first, so that the second tap has a change to make.
  tap("btn_mode_BALLOONS");
  tap("btn_mode_PRECISION");
  EXPECT_EQ(GameModeSelection::GameMode, range::kPrecision);
  chooseCard(4);
  EXPECT_TRUE(shows(range().selectPrecisionLevels)) << "a card opens the level list, not a round";
  chooseLevel(0);
  start();
  EXPECT_TRUE(range().precission);
  EXPECT_FALSE(shows(range().aim));
  EXPECT_EQ(range().comboDisplay->gameObject().parent()->RequireComponent<Text>().text, "REQUIRED");
  EXPECT_EQ(range().scoreDisplay->gameObject().parent()->RequireComponent<Text>().text, "LAST SHOT");
  EXPECT_TRUE(shows(range().precisionTarget));
}

TEST_F(Arcade, CombosRiseToNineAndAMissEndsThem) {
  startMode(range::kMoles);
  LevelManagerScript& r = range();
  // Each call raises the combo and then adds combo times value: 3 * (1 + 2 + ... + 9) = 135. At
  // the tenth call the combo stays at 9 and adds 27, for 162.
  for (int i = 1; i <= 9; ++i) r.ChangeComboAndScore(1, 3);
  EXPECT_EQ(combo(), 9);
  EXPECT_EQ(score(), 3 * 45);
  r.ChangeComboAndScore(1, 3);
  EXPECT_EQ(combo(), 9);
  EXPECT_EQ(score(), 3 * 45 + 27) << "the tenth adds 9 times its value";

  shootAt({0, 0.8f});  // the empty sky
  EXPECT_EQ(combo(), 0);
  EXPECT_EQ(score(), 3 * 45 + 27) << "a miss adds nothing";
}

// A gun of several projectiles tests each on its own.
TEST_F(Arcade, EachProjectileIsAHitOrAMissOfItsOwn) {
  startMode(range::kSlidingTargets);
  auto* target = waitForTarget<LinearTarget>();
  ASSERT_TRUE(target);
  d.frames(60);  // into the view
  range().numberOfProjectiles = 3;
  // Without spread the three projectiles land on one point, and together they use up the three hit
  // points set below.
  range().spreadRadius = 0;
  target->HP = 3;
  target->value = 3;
  shootAt(glm::vec2(target->gameObject().position()));
  EXPECT_FALSE(target->gameObject().activeSelf()) << "three hits of one shot bring down three hit points";
  // The score is 1 * 3: the fall counts once for the combo, not once per projectile.
  EXPECT_EQ(score(), 3);

  range().spreadRadius = 0.001f;
  // A value of 0 raises the combo to 2 and leaves the score alone, so the miss that follows has a
  // combo to end.
  range().ChangeComboAndScore(1, 0);
  EXPECT_EQ(combo(), 2);
  shootAt({0, 0.85f});
  EXPECT_EQ(combo(), 0);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Arcade, AMarkStaysOnTheTargetItHitOverTheTarget) {
  startMode(range::kSlidingTargets);
  auto* target = waitForTarget<LinearTarget>();
  ASSERT_TRUE(target);
  d.frames(60);
  // With three hit points the target outlives the shot, and its mark can be examined as its child.
  target->HP = 3;
  shootAt(glm::vec2(target->gameObject().position()));
  ASSERT_EQ(target->gameObject().childCount(), 1u);
  Object& mark = *target->gameObject().child(0);
  EXPECT_EQ(mark.RequireComponent<SpriteRenderer>().sortingOrder(), 3);
  EXPECT_NEAR(mark.localScale().x, 0.35f, 1e-5);
}

// A collider of the range that is no target takes the mark, and the log
// says it has no receiver.
TEST_F(Arcade, AShotAtSomethingThatIsNoTargetIsLogged) {
  startMode(range::kMoles);
  Object* post = CreateObject("Post");
  post->setPosition({0, 0.8f, 0});
  post->AddComponent<CircleCollider2D>()->setRadius(0.05f);
  d.frame();
  shootAt({0, 0.8f});
  EXPECT_TRUE(d.logged("SendMessage ReduceHP has no receiver on 'Post'"));
  EXPECT_EQ(post->childCount(), 1u) << "the mark is made";
}

TEST_F(Arcade, AnEmptiedClipReloadsByItself) {
  startMode(range::kMoles);
  // Nine shots use up the clip of nine, and no reload is asked for here.
  for (int i = 0; i < 9; ++i) shootAt({0, 0.85f});
  reloaded();
  EXPECT_EQ(text(range().bulletDisplay), "9 / 9");
  EXPECT_TRUE(range().canFire);
}

}  // namespace
