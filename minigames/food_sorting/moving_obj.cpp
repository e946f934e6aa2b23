/*
 * Moves one pooled picture through its fall and its flight into a basket. OnEnable chooses the
 * start, target and kind afresh each time, reading the layout and level values the controller must
 * have set before. Update then heads for target until AsignBasket sets collected, and for
 * basketPos afterwards.
 */
#include "minigames/food_sorting/moving_obj.h"

#include "engine/collider2d.h"
#include "engine/random.h"
#include "minigames/food_sorting/food_sorting_main.h"
#include "minigames/frame/motion.h"

namespace {
constexpr float kTargetBelowBaskets = 5;
constexpr float kIntoBasketSpeedUp = 10;

glm::vec2 worldXY(const eng::Object& o) { return glm::vec2(o.position()); }
}  // namespace

void MovingObj::OnEnable() {
  FoodSortingMain& game = FoodSortingMain::Instance.require("FoodSortingMain");
  thisR = gameObject().GetComponent<eng::RectTransform>();
  int point = eng::Random::intBelow(0, static_cast<int>(game.spawnPoints.size()));
  glm::vec2 at = worldXY(game.spawnPoints.at(static_cast<size_t>(point)).require("spawnPoints").gameObject());
  gameObject().setPosition({at, 0});
  float baskets = worldXY(game.categoryButtons.at(0).require("categoryButtons").gameObject()).y;
  // Keeping the spawn point's x makes the fall vertical.
  target = {at.x, baskets - kTargetBelowBaskets};
  int kind = eng::Random::intBelow(0, FoodSortingMain::activeButtons);
  image().sprite = game.fruitSprites.at(static_cast<size_t>(kind));
  showKind(kind);
  // An earlier sort may have left the collider off.
  gameObject().RequireComponent<eng::Collider2D>().setEnabled(true);
}

void MovingObj::showKind(int) {
  if (eng::Text* t = kindLabel.get()) t->text = image().sprite ? image().sprite->name : "";
}

void MovingObj::Update() {
  float step = FoodSortingMain::movingSpeed * eng::Time::deltaTime();
  glm::vec2 at = worldXY(gameObject());
  if (!collected) {
    gameObject().setPosition({minigames::moveTowards(at, target, step), 0});
    return;
  }
  // At speed 600 a frame of 0.02 seconds moves a falling picture 12 and a sorted one 120.
  glm::vec2 next = minigames::moveTowards(at, basketPos, step * kIntoBasketSpeedUp);
  gameObject().setPosition({next, 0});
  if (minigames::approximately(next.y, basketPos.y)) gameObject().SetActive(false);
}

void MovingObj::AsignBasket(int id) {
  FoodSortingMain& game = FoodSortingMain::Instance.require("FoodSortingMain");
  collected = true;
  basketPos =
      worldXY(game.categoryButtons.at(static_cast<size_t>(id)).require("categoryButtons").gameObject());
  // A sorted picture must not set off the catcher.
  gameObject().RequireComponent<eng::Collider2D>().setEnabled(false);
}
