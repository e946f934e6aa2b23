// The controller's side of the arcade target modes: the targets a round of
// each mode brings, the round screen's combo and score, the arcade shot and
// the end of a mode when the player steps back.
#include "engine/physics2d.h"
#include "engine/renderer.h"
#include "range/balloons.h"
#include "range/ducks.h"
#include "range/game_modes.h"
#include "range/level_manager_script.h"
#include "range/linear_targets.h"
#include "range/moles.h"
#include "range/rotating_targets.h"
#include "range/zombies.h"
#include "shell/text_manager.h"

namespace {

constexpr int kMostCombo = 9;
constexpr float kMarkScale = 0.35f;

template <class T>
T* spawnerOn(const eng::Ref<eng::Object>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

bool LevelManagerScript::arcadeMode() const { return GameModeSelection::GameMode != range::kPrecision; }

// The two sliding lines, the spawners on this object, the ducks' and the
// moles' own objects: a mode starts its own.
void LevelManagerScript::startArcadeTargets() {
  eng::Object& self = gameObject();
  switch (GameModeSelection::GameMode) {
    case range::kSlidingTargets:
      for (size_t i = 0; i < 2; ++i)
        if (eng::Object* line = linearTargets ? linearTargets->child(i) : nullptr)
          if (auto* control = line->GetComponent<LinearTargetControl>()) control->SpawnTargets();
      break;
    case range::kBalloons:
      if (auto* s = self.GetComponent<BalloonSpawner>()) s->SpawnBalloons();
      break;
    case range::kZombies:
      if (auto* s = self.GetComponent<ZombieSpawner>()) s->SpawnZombies();
      break;
    case range::kPopUpTargets:
      if (auto* s = self.GetComponent<RotatingTargetManager>()) s->GenerateTargets();
      break;
    case range::kDucks:
      if (auto* s = spawnerOn<DuckManager>(duckTargets)) s->GenerateDucks();
      break;
    case range::kMoles:
      if (auto* s = spawnerOn<MoleManager>(whackAMole)) s->GenerateMoles();
      for (size_t i = 0; i < 2; ++i)
        if (eng::Object* part = whackAMole ? whackAMole->child(i) : nullptr) part->SetActive(true);
      break;
    default:
      eng::Log::warning("Game mode " + std::to_string(GameModeSelection::GameMode) + " has no targets");
  }
}

// Every mode's targets go, whichever ran: the player has left the round.
void LevelManagerScript::clearArcadeTargets() {
  std::vector<ArcadeSpawner*> spawners;
  for (ArcadeSpawner* s : gameObject().GetComponents<ArcadeSpawner>()) spawners.push_back(s);
  for (size_t i = 0; linearTargets && i < linearTargets->childCount(); ++i)
    if (auto* control = linearTargets->child(i)->GetComponent<LinearTargetControl>())
      spawners.push_back(control);
  if (auto* ducks = spawnerOn<DuckManager>(duckTargets)) spawners.push_back(ducks);
  if (auto* moles = spawnerOn<MoleManager>(whackAMole)) spawners.push_back(moles);
  for (ArcadeSpawner* s : spawners) s->Clear();
  for (size_t i = 0; i < 2; ++i)
    if (eng::Object* part = whackAMole ? whackAMole->child(i) : nullptr) part->SetActive(false);
}

// An arcade round has no level: its screen shows the mode, the combo and
// the score, and the target of the scored levels stays out of the way, at
// rest where the new gun takes its raised place from.
void LevelManagerScript::arcadeRoundValues() {
  if (eng::Object* t = precisionTarget.get()) {
    t->SetActive(false);
    t->setPosition({0, 0, 1});
  }
  show(targetPreview, false);
  show(timerHolder, false);
  if (eng::Object* shotsLeft = bulletsLeft ? bulletsLeft->gameObject().parent() : nullptr)
    shotsLeft->SetActive(false);
  updateTime = false;
  const range::GameModeRow* row = range::gameModeRow(GameModeSelection::GameMode);
  if (levelNameDisplay) levelNameDisplay->text = TextManager::GetText(row ? row->name : "");
  combo = score = 0;
  setCaption(comboDisplay, "COMBO");
  setCaption(scoreDisplay, "SCORE");
  if (comboDisplay) comboDisplay->text = "0";
  if (scoreDisplay) scoreDisplay->text = "0";
}

void LevelManagerScript::ChangeComboAndScore(int cValue, int sValue) {
  if (cValue == 0)
    combo = 0;
  else if (combo < kMostCombo)
    ++combo;
  score += sValue * combo;
  if (comboDisplay) comboDisplay->text = std::to_string(combo);
  if (scoreDisplay) scoreDisplay->text = std::to_string(score);
}

// Each projectile is a hit or a miss of its own: a gun of several throws
// them around the point it aims at, as far off as its spread.
void LevelManagerScript::arcadeShot() {
  eng::Object* from = aim && aim->activeInHierarchy() ? aim.get() : gunBarrel.get();
  if (!from) return;
  const glm::vec2 base(from->position());
  if (numberOfProjectiles > 1) {
    for (int i = 0; i < numberOfProjectiles; ++i) {
      projPos = base + glm::vec2(eng::Random::between(-spreadRadius, spreadRadius),
                                 eng::Random::between(-spreadRadius, spreadRadius));
      arcadeHit(projPos);
    }
  } else if (numberOfProjectiles == 1) {
    arcadeHit(base);
  }
}

void LevelManagerScript::arcadeHit(glm::vec2 at) {
  eng::Collider2D* hit = eng::physics2D().overlapPoint(at);
  if (!hit) {
    ChangeComboAndScore(0, 0);
    return;
  }
  eng::Object& target = hit->gameObject();
  eng::SendMessage(&target, "ReduceHP", {}, eng::Receiver::Required);
  if (bulletMark.empty()) return;
  if (eng::Object* mark = eng::E().instantiate(bulletMark, {at.x, at.y, 0}, glm::quat(1, 0, 0, 0), &target))
    mark->setLocalScale({kMarkScale, kMarkScale, 0});
}
