/*
 * Turns a fallen picture into a miss by advancing the index SortItems reads, then has the
 * controller take a life.
 */
#include "minigames/food_sorting/moving_obj_destroyer.h"

#include "minigames/food_sorting/food_sorting_main.h"

void MovingObjDestroyer::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag("Ball")) return;
  FoodSortingMain* game = FoodSortingMain::Instance.get();
  if (!game || !game->playing()) return;
  other.gameObject().SetActive(false);
  ++FoodSortingMain::collectCtrl;
  game->RemoveOneLife();
}
