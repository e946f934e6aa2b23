// The round's target, values and countdown; the shot and its score; the
// round's end and the range's total on the leaderboard.
#include <cmath>

#include "engine/colors.h"
#include "engine/physics2d.h"
#include "range/gun_script.h"
#include "range/level_manager_script.h"
#include "range/precision_target_script.h"
#include "range/score_text.h"
#include "services/host_names.h"
#include "services/host_road.h"
#include "services/leader_board.h"
#include "shell/text_manager.h"

namespace {

// The target's height, the target camera's size and the target's scale go
// from `far` at distance D to `near` at D - S, and on past both ends.
struct Span {
  float far, near;
  float at(float t) const { return far + (near - far) * t; }
};
// placeTarget turns a distance d into k = (D - d) / S and reads the three spans at k. A pistol
// target at 50 gives k = 50.1 / 95 = 0.527, so y is about 0.089, the camera size 0.951 and the
// scale 0.514.
struct TargetClass {
  int levelClass;
  float D, S;
  Span y, cameraSize, scale;
  size_t shell;     // bulletShells: 0 pistol, 1 rifle and sniper
  bool rifleSound;  // raised with rifleUp, else gunUp
  int movesFrom;    // the first level whose target moves from side to side
};
constexpr TargetClass kTargetClasses[] = {
    {.levelClass = range::kPistol,
     .D = 100.1f,
     .S = 95,
     .y = {0.69f, -0.45f},
     .cameraSize = {0.45f, 1.4f},
     .scale = {0.25f, 0.75f},
     .shell = 0,
     .rifleSound = false,
     .movesFrom = 30},
    {.levelClass = range::kRifle,
     .D = 200.1f,
     .S = 125,
     .y = {0.736f, 0.0888f},
     .cameraSize = {0.2255f, 0.7f},
     .scale = {0.125f, 0.375f},
     .shell = 1,
     .rifleSound = true,
     .movesFrom = 30},
    {.levelClass = range::kSniper,
     .D = 1000.1f,
     .S = 900,
     .y = {0.895f, 0.69f},
     .cameraSize = {0.05555f, 0.45f},
     .scale = {0.03f, 0.25f},
     .shell = 1,
     .rifleSound = true,
     .movesFrom = 20},
};

// Gives null for a class outside the table; targetMoves then answers false, and placeTarget leaves
// the shell and the weapon-up sound as they were.
const TargetClass* targetClassOf(int levelClass) {
  for (const TargetClass& c : kTargetClasses)
    if (c.levelClass == levelClass) return &c;
  return nullptr;
}

// The card whose shells make no sound as they fall.
constexpr int kSilentShellsCard = 10;
constexpr float kMarkScale = 1.5f;
constexpr float kHitRadius = 0.001f;
constexpr float kRowHeight = 49;
constexpr float kRowsWidth = 332;

template <class T>
T pick(const std::vector<T>& v) {
  // The list must not be empty, as the index is drawn from 0 to size - 1; callers test for that
  // first.
  return v[static_cast<size_t>(eng::Random::intBelow(0, static_cast<int>(v.size())))];
}

}  // namespace

// The extra seconds depend on the card and the round's ammo together: card 2 gets 2 from six shots
// up, card 10 gets 4 from seven up. The notification menu adds the same bonus, so the time it
// announces agrees with setRoundValues.
int LevelManagerScript::countdownBonus(int card, int shots) {
  if (card == 2 && shots > 5) return 2;
  if (card == 10 && shots > 6) return 4;
  return 0;
}

bool LevelManagerScript::targetMoves() const {
  const TargetClass* c = targetClassOf(levelScale);
  // precisionLevelID counts from 0 while the player sees it plus one, so movesFrom = 30 first
  // applies on the level shown as 31.
  return c && precisionLevelID >= c->movesFrom;
}

void LevelManagerScript::restartTargetMotion() {
  if (!targetMoves()) return;
  if (auto* motion = precisionTarget ? precisionTarget->GetComponent<PrecisionTargetScript>() : nullptr)
    motion->CalculateBounds();
}

void LevelManagerScript::placeTarget() {
  eng::Object& t = precisionTarget.require("the range's target");
  t.SetActive(true);
  if (auto* r = t.GetComponent<eng::SpriteRenderer>(); r && !targetGraphics.empty())
    r->setSprite(pick(targetGraphics));
  show(targetPreview, true);
  if (eng::Object* a = aim.get()) a->setLocalScale({0.75f, 0.75f, 1.f});

  float y = 0, size = 0, scale = 0;
  const TargetClass* c = targetClassOf(levelScale);
  if (c && level()) {
    const float d = static_cast<float>(level()->targetDistance);
    const float k = (c->D - d) / c->S;
    y = c->y.at(k);
    size = c->cameraSize.at(k);
    scale = c->scale.at(k);
    // If bulletShells is too short for the class, the shell chosen earlier stays in use.
    if (c->shell < bulletShells.size()) bulletShell = bulletShells[c->shell];
    weaponUpSound = c->rifleSound ? rifleUp : gunUp;
  }
  t.setPosition({0, y, 1});
  if (eng::Camera* cam = precisionCamera.get()) {
    // The camera shares the target's x and height, which keeps the target in the middle of the
    // view at every zoom. With the target at z 1 it stands at z -6.
    cam->gameObject().setPosition({0, y, t.position().z - 7});
    cam->orthographicSize = size;
  }
  t.setLocalScale({scale, scale, 1});
  // Comes last, when the target already has its new position and scale.
  restartTargetMotion();
}

// A level must be chosen before this is called, since level() is dereferenced at once.
void LevelManagerScript::setRoundValues() {
  const PrecisionLevel& l = *level();
  numberOfBullets = l.numberOfAmmo;
  requiredScore = l.reqScore;
  if (bulletsLeft) bulletsLeft->text = std::to_string(numberOfBullets);
  const std::string number = std::to_string(precisionLevelID + 1);
  if (levelNameDisplay) levelNameDisplay->text = TextManager::GetText("LEVEL") + "\n" + number;
  if (roundOverLevelName) roundOverLevelName->text = TextManager::GetText("LEVEL") + " " + number;
  if (scoreDisplay) scoreDisplay->text = "0";
  // One slot for each shot of the round, filled by recordShot at index scoreCtrl. A shot that is
  // never recorded keeps 0 and an empty label in the final list.
  scores.assign(static_cast<size_t>(l.numberOfAmmo), 0.f);
  hitOrMiss.assign(static_cast<size_t>(l.numberOfAmmo), "");
  // The round screen's boxes say what they show, which an arcade round
  // changes: their captions are their parents' texts.
  setCaption(comboDisplay, "REQUIRED");
  setCaption(scoreDisplay, "LAST SHOT");
  if (comboDisplay) comboDisplay->text = "0.00/" + range::twoDecimals(requiredScore);
  if (eng::Object* shotsLeft = bulletsLeft ? bulletsLeft->gameObject().parent() : nullptr)
    shotsLeft->SetActive(true);
  show(aim, false);
  // Makes a loop still counting for an earlier round stop at its next check. An untimed round
  // depends on this, as it returns before startCountdown could replace the routine.
  updateTime = false;
  if (!l.useTimer) {
    show(timerHolder, false);
    return;
  }
  show(timerHolder, true);
  time = l.time + countdownBonus(selectedWeapon, l.numberOfAmmo);
  if (timer) timer->text = std::to_string(time);
  startCountdown();
}

// ---- the countdown ----

void LevelManagerScript::startCountdown() {
  // Two countdowns at once would both take seconds off the same time field.
  if (countdown_.running()) StopRoutine(countdown_);
  countdown_ = StartRoutine("Countdown", Countdown());
}

eng::Routine LevelManagerScript::Countdown() {
  zeroTime = false;
  // Time does not run until the gun has finished its first reload. The wait also ends when the gun
  // disappears, hence the second test of gunScript below.
  co_await eng::Until([this] {
    GunScript* gs = gunScript.get();
    return !gs || gs->startReloadFinished;
  });
  if (!gunScript) co_return;
  updateTime = true;
  while (updateTime) {
    // The first second goes as soon as the gun is ready: a time of 10 shows 9 at once and then
    // waits. The tick and the red flash start when 5 is shown.
    --time;
    if (timer) timer->text = std::to_string(time);
    if (time <= 5) {
      if (timer)
        if (auto* tick = timer->gameObject().GetComponent<eng::AudioSource>()) tick->play();
      if (timer) timer->color = eng::colors::red;
      co_await eng::EndOfFrame();
      co_await eng::EndOfFrame();
      if (timer) timer->color = defaultScoreColor;
      if (time <= 0) {
        // The time is up: the round's last shot goes off unscored.
        numberOfBullets = 1;
        // Must be set before FireBullet, which then skips the shot's effects, while scoreShot
        // records neither a hit nor a miss. With numberOfBullets at 1, that call takes it to 0 and
        // so reaches roundEnd.
        zeroTime = true;
        // FireBullet turns back while canFire is false, as it is after a clip's last shot, and the
        // round would then not end here.
        canFire = true;
        FireBullet();
        co_return;
      }
    }
    co_await eng::Seconds(1);
  }
}

// ---- a shot ----

void LevelManagerScript::FireBullet() {
  // Before the first round and after a back step there is no gun to fire.
  if (!gun) return;
  if (!canFire) {
    if (playNoAmmoAudio) {
      // Cleared before the sound plays, so further pulls of the trigger stay silent until the call
      // a second later.
      playNoAmmoAudio = false;
      if (gunShotSrc && noAmmo) gunShotSrc->playOneShot(noAmmo);
      Invoke("EnableNoAmmoAudio", 1);
    }
    UpdateBulletDisplay();
    return;
  }
  if (!zeroTime) shotEffects();
  if (!precission) arcadeShot();
  if (precission && numberOfBullets > 0) {
    if (!eng::IsEditor() && vibrationOn == 0) services::request(host_method::Vibrate, "");
    // clipSize still counts the shot being fired. At 1 this is the clip's last shot, which is left
    // to the clip reload further down instead of the reload between single shots.
    if (gun->compareTag("Sniper") && clipSize != 1) {
      canFire = false;
      if (GunScript* gs = gunScript.get()) gs->StartRoutine("SniperReload", gs->SniperReload());
    }
    --numberOfBullets;
    if (bulletsLeft) bulletsLeft->text = std::to_string(numberOfBullets);
    // The order matters: scoreShot writes the slot at scoreCtrl, roundEnd then reads all slots and
    // the final sum, and only after that does scoreCtrl move on. Ending the round first would lose
    // the last shot.
    scoreShot();
    if (numberOfBullets == 0) roundEnd();
    ++scoreCtrl;
    recoilKick();
  }
  // Taken before the clip is reduced, so it is true for exactly the shot that empties it. A
  // clipSize of 0 stays 0 and starts no reload here.
  const bool lastInClip = clipSize == 1;
  if (clipSize > 0) --clipSize;
  if (lastInClip) {
    canFire = false;
    if (gun && shouldReload) ReloadWeapon();
  }
  UpdateBulletDisplay();
}

void LevelManagerScript::shotEffects() {
  if (scoreDisplay) scoreDisplay->color = defaultScoreColor;
  if (!bulletShell.empty() && shellEjectPos) {
    if (eng::Object* shell =
            eng::E().instantiate(bulletShell, shellEjectPos->position(), glm::quat(1, 0, 0, 0))) {
      // The sideways push is r1 * r2 and the upward one r2 alone, so a shell gets 12 to 27 to the
      // side and 16 to 18 up.
      float r1 = eng::Random::between(0.75f, 1.5f), r2 = eng::Random::between(16.f, 18.f);
      if (auto* body = shell->GetComponent<eng::Rigidbody2D>()) body->addImpulse(r2 * glm::vec2(r1, 1.f));
      eng::Destroy(shell, 1);
    }
  }
  if (selectedWeapon != kSilentShellsCard) Invoke("PlayBulletFallingAudio", 0.5);
  if (auto* source = gameObject().GetComponent<eng::AudioSource>(); source && gunShot)
    source->playOneShot(gunShot);
  show(gunFlash, true);
  if (smokeParticles && gunBarrel) {
    glm::vec3 tip = gunBarrel->position();
    smokeParticles->gameObject().setPosition({tip.x, tip.y, -5});
    smokeParticles->emit(eng::Random::intInclusive(2, 4));
  }
  StartRoutine("DeactivateFlash", DeactivateFlash());
}

void LevelManagerScript::PlayBulletFallingAudio() {
  if (bulletFallingSrc && bulletFallingAudio) bulletFallingSrc->playOneShot(bulletFallingAudio);
}

// The shot's colour shows for three frames.
eng::Routine LevelManagerScript::DeactivateFlash() {
  co_await eng::EndOfFrame();
  // The flash is hidden at the first frame's end, two waits before the score's colour is restored.
  // Its new random size is set just before hiding, so it is the next shot's flash that shows it.
  if (eng::Object* flash = gunFlash.get()) {
    float s = eng::Random::between(0.4f, 0.55f);
    flash->setLocalScale({s, s, flash->localScale().z});
    flash->SetActive(false);
  }
  co_await eng::EndOfFrame();
  co_await eng::EndOfFrame();
  if (scoreDisplay) scoreDisplay->color = defaultScoreColor;
}

void LevelManagerScript::recordShot(float value, const std::string& label) {
  // A scoreCtrl outside the round's slots is ignored: with 10 shots only 0 to 9 are written.
  if (scoreCtrl < 0 || scoreCtrl >= static_cast<int>(scores.size())) return;
  scores[static_cast<size_t>(scoreCtrl)] = value;
  // The label is translated when the shot is recorded, so the final list shows it as it was then.
  hitOrMiss[static_cast<size_t>(scoreCtrl)] = TextManager::GetText(label);
}

// What the point under the barrel's tip hit: the target (scored by its
// distance from the centre of the target's collider), nothing (a miss) or
// something else (not recorded).
void LevelManagerScript::scoreShot() {
  eng::Object* tip = gunBarrel.get();
  if (!tip) return;
  const glm::vec2 at(tip->position());
  // The radius is so small that the circle acts as a point, and a shot just outside the target's
  // edge does not count as touching it.
  eng::Collider2D* hit = eng::physics2D().overlapCircle(at, kHitRadius);
  if (!hit) {
    if (zeroTime) return;
    if (scoreDisplay) {
      scoreDisplay->text = TextManager::GetText("MISS");
      scoreDisplay->color = eng::colors::red;
    }
    recordShot(0, "MISS");
    return;
  }
  // Rises with each collider hit, so a later mark is drawn over the earlier ones.
  ++bmarkSortOrder;
  if (hit->gameObject().name() != "PrecisionTarget" || zeroTime) return;
  eng::Object& target = hit->gameObject();
  if (!bulletMark.empty()) {
    eng::Object* mark =
        eng::E().instantiate(bulletMark, {at.x, at.y, target.position().z}, glm::quat(1, 0, 0, 0), &target);
    if (mark) {
      mark->setLocalScale({kMarkScale, kMarkScale, 1});
      if (auto* r = mark->GetComponent<eng::SpriteRenderer>()) {
        if (!bulletMarkGraphics.empty()) r->setSprite(pick(bulletMarkGraphics));
        r->setSortingOrder(bmarkSortOrder);
      }
    }
  }
  const eng::Bounds2D b = hit->bounds();
  // The centre is worth 10 and the value falls evenly to 0 at extents.x from it. With extents.x
  // 0.4, a hit 0.1 away gives 10 - 2.5 = 7.5. Dividing by the collider's own size keeps the
  // scoring alike for near and far targets.
  hitValue = 10 - glm::distance(at, b.center) / b.extents.x * 10;
  if (hitValue > 0) {
    if (scoreDisplay) {
      scoreDisplay->text = range::twoDecimals(hitValue);
      scoreDisplay->color = eng::colors::green;
    }
    currentScore += hitValue;
    recordShot(hitValue, "HIT");
    if (comboDisplay)
      comboDisplay->text = range::twoDecimals(currentScore) + "/" + range::twoDecimals(requiredScore);
  } else {
    // Reached when the point lies on the collider but at least extents.x from its centre. The
    // value is then zero or negative and is kept out of currentScore.
    if (scoreDisplay) scoreDisplay->text = "0";
    recordShot(0, "MISS");
  }
}

// ---- the round's end ----

std::string LevelManagerScript::rowText(size_t i) const {
  const std::string n = std::to_string(i + 1);
  // The index must be below scores.size(). Numbers under 10 get a leading zero: index 0 with a hit
  // of 7.5 reads 01, 7.50 and the label, set apart by tabs and dashes.
  return (i < 9 ? "0" : "") + n + "\t-\t" + range::twoDecimals(scores[i]) + "\t\t-\t" + hitOrMiss[i];
}

void LevelManagerScript::roundEnd() {
  fireRafal = false;
  if (bulletsLeft) bulletsLeft->text = "";
  if (auto* screen = gameUI ? gameUI->GetComponent<eng::Animator>() : nullptr) screen->setEnabled(true);
  if (roundOverCurrentScoreDisplay) roundOverCurrentScoreDisplay->text = range::twoDecimals(currentScore);
  if (roundOverReqScoreDisplay) roundOverReqScoreDisplay->text = range::twoDecimals(requiredScore);

  // Every entry gets a row, as far as there are rows.
  if (eng::RectTransform* holder = scoreHolder.get()) {
    eng::Object& rows = holder->gameObject();
    const size_t listed = std::min(scores.size(), rows.childCount());
    holder->setSize({kRowsWidth, kRowHeight * static_cast<float>(scores.size())});
    // All rows are hidden first, or those of a longer earlier round would stay in view below the
    // new ones.
    for (size_t i = 0; i < rows.childCount(); ++i) rows.child(i)->SetActive(false);
    for (size_t i = 0; i < listed; ++i) {
      eng::Object* row = rows.child(i);
      row->SetActive(true);
      if (auto* t = row->GetComponent<eng::Text>()) {
        // After a watched video the last two listed rows are red: with 12 listed, those at index
        // 10 and 11.
        t->color = watchedVideo && i + 2 >= listed ? eng::colors::red : defaultTextColor;
        t->text = rowText(i);
      }
    }
  }

  if (auto* motion = precisionTarget ? precisionTarget->GetComponent<PrecisionTargetScript>() : nullptr)
    motion->StopAllRoutines();
  if (rafalFireToggle) rafalFireToggle->gameObject().SetActive(false);
  show(aim, false);
  updateTime = false;
  canFire = false;
  // Rounded before the comparison, so that a sum such as 49.997, which reads as 50.00, passes a
  // requirement of 50. The best score is stored from the same rounded value.
  currentScore = range::roundToHundredths(currentScore);

  auto& prefs = eng::Prefs();
  const std::string weapon = "gun" + std::to_string(selectedWeapon) + "level";
  // Card 2 at precisionLevelID 4 unlocks under gun2level5 and keeps its best score under
  // bestScoreGun2level4. rangeTotal builds the best-score key again by hand, so the two spellings
  // must change together.
  const std::string nextKey = weapon + std::to_string(precisionLevelID + 1);
  const std::string bestKey =
      "bestScoreGun" + std::to_string(selectedWeapon) + "level" + std::to_string(precisionLevelID);
  if (requiredScore <= currentScore) {
    prefs.setInt(nextKey, 1);
    if (currentScore > prefs.getFloat(bestKey)) prefs.setFloat(bestKey, currentScore);
    // A pass is kept at once, also if the game is killed later.
    prefs.save();
    if (levelStatusDisplay) {
      levelStatusDisplay->text = TextManager::GetText("LEVEL COMPLETED");
      levelStatusDisplay->color = eng::colors::green;
    }
    if (nextButton) nextButton->interactable = true;
  } else {
    // A failed replay still lets the player go on if the next level was unlocked by an earlier
    // pass.
    if (nextButton) nextButton->interactable = prefs.getInt(nextKey) == 1;
    ++numberOfFails;
    if (levelStatusDisplay) {
      levelStatusDisplay->text = TextManager::GetText("LEVEL FAILED");
      levelStatusDisplay->color = eng::colors::red;
    }
    static constexpr const char* kClassEvents[] = {"PistolLevels", "RifleLevels", "SniperLevels"};
    // The clamp keeps the index within the three names. A levelScale of 2 at precisionLevelID 4
    // sends MG_Precision_RifleLevels***Level_5_FAILED.
    const int c = std::clamp(levelScale, 1, 3) - 1;
    analytics(std::string("MG_Precision_") + kClassEvents[c] + "***Level_" +
              std::to_string(precisionLevelID + 1) + "_FAILED");
  }
  routeRoundEnd();
}

// ---- the range's total ----

long LevelManagerScript::rangeTotal() const {
  auto& prefs = eng::Prefs();
  float sum = 0;
  for (size_t w = 0; w < weapons.size(); ++w)
    for (int n = 0; n < range::kMostLevels; ++n)
      sum += prefs.getFloat("bestScoreGun" + std::to_string(w) + "level" + std::to_string(n));
  // The leaderboard gets whole hundredths: a sum of 123.45 becomes 12345. Rounding again after the
  // multiplication keeps a product just under the whole number from losing one.
  return range::roundToWhole(static_cast<double>(range::roundToHundredths(sum)) * 100.0);
}

void LevelManagerScript::ReporScoreToPlayServices() {
  if (eng::IsEditor()) return;
  LeaderBoard::AddScore(std::to_string(rangeTotal()), 1);
}
