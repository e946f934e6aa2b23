// Food Sorting, scene 8: the basket row along the bottom of the game panel,
// a pool of falling food pictures, the catcher below the row, the level
// table, the lives and diamonds, and the frame's menus. All of it is UI, in
// the screen's pixels; the row spans the screen's width, so the baskets
// share whatever width the phone has.
#include <array>
#include <string>

#include "content/minigames/frame_menus.h"
#include "content/minigames/scene_parts.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/audio.h"
#include "engine/collider2d.h"
#include "minigames/food_sorting/food_sorting_main.h"
#include "minigames/food_sorting/moving_obj.h"
#include "minigames/food_sorting/moving_obj_destroyer.h"

namespace content {

namespace {

// The kinds of food, one a basket; the game has no art, so each is a colour
// with its name in words.
struct FoodKind {
  const char* name;
  eng::Color colour;
};
constexpr size_t kKinds = 6;
const std::array<FoodKind, kKinds> kFoods{{
    {.name = "BANANA", .colour = {0.98f, 0.86f, 0.3f, 1}},
    {.name = "GRAPES", .colour = {0.76f, 0.58f, 0.96f, 1}},
    {.name = "CARROT", .colour = {0.98f, 0.58f, 0.2f, 1}},
    {.name = "BROCCOLI", .colour = {0.42f, 0.8f, 0.38f, 1}},
    {.name = "BERRIES", .colour = {0.48f, 0.7f, 1.f, 1}},
    {.name = "MILK", .colour = {0.94f, 0.94f, 0.96f, 1}},
}};

// Each level: more baskets, a quicker pace, a higher speed; the sorts
// needed count from the start of the game.
const std::vector<FoodSortLevel> kLevels{
    {.activeButtons = 3, .collectsReq = 5, .spawnRate = 1.6f, .speed = 300},
    {.activeButtons = 4, .collectsReq = 12, .spawnRate = 1.3f, .speed = 380},
    {.activeButtons = 5, .collectsReq = 22, .spawnRate = 1.1f, .speed = 450},
    {.activeButtons = 6, .collectsReq = 35, .spawnRate = 0.9f, .speed = 520},
};

// A picture falls about 1,500 pixels at most; the pool holds what can be
// on its way at the quickest pace, with room to spare.
constexpr int kPool = 12;
constexpr float kPicture = 140;
constexpr float kRowHeight = 420;
constexpr float kSpawnBelowTop = 270;
constexpr std::array<float, 4> kSpawnAcross{0.14f, 0.38f, 0.62f, 0.86f};
// The catcher spans the row's bottom up to just below the baskets' centre
// at six baskets, so every picture's fall ends in it.
constexpr float kCatcherCentre = -5;
constexpr float kCatcherHeight = 190;
constexpr float kCatcherWidth = 4000;  // any screen's width
constexpr float kBasketInset = 8;      // between a basket's edge and its button

namespace colour {
const eng::Color background{0.1f, 0.09f, 0.14f, 1};
const eng::Color basket{0.55f, 0.38f, 0.22f, 1};
const eng::Color diamond{0.35f, 0.92f, 1.f, 1};
const eng::Color dark{0.08f, 0.08f, 0.1f, 1};
}  // namespace colour

constexpr minigames::ClipRow kGoodSort{"fs_good_sort", 0.3}, kBadSort{"fs_bad_sort", 0.4},
    kDiamondWon{"fs_diamond", 0.6};

eng::RectTransform& place(eng::Object* o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                          glm::vec2 at, glm::vec2 size) {
  auto* found = o->GetComponent<eng::RectTransform>();
  auto& rt = found ? *found : *o->AddComponent<eng::RectTransform>();
  rt.setAnchors(anchorMin, anchorMax);
  rt.setPivot(pivot);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(at);
  return rt;
}

eng::Text* darkLabel(const std::string& name, eng::Object* parent, const std::string& text, int size) {
  eng::Text* t = ui::label(name, parent, {0, 0}, {10, 10}, text, size);
  t->color = colour::dark;
  place(t->object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});  // over the whole parent
  return t;
}

// A caption and its number, at a corner of the game panel's top.
eng::Text* counter(eng::Object* panel, const std::string& id, const std::string& caption, float x) {
  eng::Text* label = ui::label("txt_" + id + "_label", panel, {0, 0}, {280, 60}, caption, 36);
  place(label->object(), {x, 1}, {x, 1}, {0.5f, 0.5f}, {0, -70}, {280, 60});
  eng::Text* value = ui::label("txt_" + id, panel, {0, 0}, {280, 110}, "0", 80);
  place(value->object(), {x, 1}, {x, 1}, {0.5f, 0.5f}, {0, -150}, {280, 110});
  return value;
}

void buildBasketRow(FoodSortingMain& game, eng::Object* panel) {
  eng::Object* row = eng::CreateObject("BasketRow", panel);
  place(row, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kRowHeight});
  row->setSiblingIndex(0);  // the game panel's first child gives the row's width

  for (size_t j = 0; j < kKinds; ++j) {
    eng::Color faint = kFoods[j].colour;
    faint.a = 0.22f;
    eng::Object* bg = ui::panel("BasketBg" + std::to_string(j), row, {0, 0}, {100, 200}, faint);
    bg->GetComponent<eng::Image>()->raycastTarget = false;
    place(bg, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 200});
    game.basketBgs.emplace_back(bg->GetComponent<eng::RectTransform>());
  }
  for (size_t j = 0; j < kKinds; ++j) {
    // The game lays the baskets out edge to edge; the button that takes the
    // basket's taps stands a little inside it, so neighbours never touch.
    eng::Object* slot = ui::panel("BasketSlot" + std::to_string(j), row, {0, 0}, {100, 66}, colour::basket);
    slot->GetComponent<eng::Image>()->raycastTarget = false;
    place(slot, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 66});
    eng::Object* basket = ui::panel("Basket", slot, {0, 0}, {66, 44}, {1, 1, 1, 1});
    auto* picture = basket->GetComponent<eng::Image>();
    picture->sprite = game.fruitSprites[j];
    picture->raycastTarget = false;
    eng::Button* b = ui::button("btn_basket_" + std::to_string(j), slot, {0, 0}, {100, 66}, {0, 0, 0, 0});
    place(b->object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kBasketInset, -2 * kBasketInset});
    b->onClick.bind(&game, "SortItems", static_cast<int>(j));
    darkLabel("Kind", b->object(), kFoods[j].name, 28);
    for (float edge : {0.f, 1.f}) {  // a dark seam between neighbours
      eng::Object* seam = ui::panel("Seam", slot, {0, 0}, {10, 10}, colour::background);
      seam->GetComponent<eng::Image>()->raycastTarget = false;
      place(seam, {edge, 0}, {edge, 1}, {edge, 0.5f}, {0, 0}, {kBasketInset / 2, 0});
    }
    game.categoryButtons.emplace_back(slot->GetComponent<eng::RectTransform>());
    game.comparisonImages.emplace_back(picture);
    slot->SetActive(false);
  }

  eng::Object* catcher = eng::CreateObject("Catcher", row);
  place(catcher, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, kCatcherCentre}, {100, kCatcherHeight});
  auto* zone = catcher->AddComponent<eng::BoxCollider2D>();
  zone->setSize({kCatcherWidth, kCatcherHeight});
  zone->setTrigger(true);
  catcher->AddComponent<MovingObjDestroyer>();
}

void buildPictures(FoodSortingMain& game, eng::Object* panel) {
  for (size_t k = 0; k < kSpawnAcross.size(); ++k) {
    eng::Object* point = eng::CreateObject("SpawnPoint" + std::to_string(k), panel);
    float x = kSpawnAcross[k];
    game.spawnPoints.emplace_back(
        &place(point, {x, 1}, {x, 1}, {0.5f, 0.5f}, {0, -kSpawnBelowTop}, {10, 10}));
  }
  eng::Object* pool = eng::CreateObject("Pictures", panel);
  place(pool, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  for (int i = 0; i < kPool; ++i) {
    eng::Object* pic =
        ui::panel("Food" + std::to_string(i), pool, {0, 0}, {kPicture, kPicture}, {1, 1, 1, 1});
    pic->SetActive(false);
    pic->setTag("Ball");
    auto* image = pic->GetComponent<eng::Image>();
    image->raycastTarget = false;  // taps go to the baskets below
    image->sprite = game.fruitSprites[0];
    pic->AddComponent<eng::BoxCollider2D>()->setSize({kPicture, kPicture});
    auto* falling = pic->AddComponent<MovingObj>();
    falling->kindLabel = darkLabel("Kind", pic, "", 22);
    game.movingObjects.emplace_back(falling);
  }
}

void buildHud(FoodSortingMain& game, eng::Object* panel) {
  game.lifesDisplay = counter(panel, "lives", "LIVES", 0.14f);
  game.lifesDisplay->text = std::to_string(FoodSortingMain::kLives);
  game.diamondDisplay = counter(panel, "diamonds", "DIAMONDS", 0.86f);

  eng::Object* levelUp = ui::panel("LevelUpPanel", panel, {0, 150}, {820, 300}, ui::palette::panel);
  ui::label("Title", levelUp, {0, 50}, {780, 110}, "LEVEL UP", 72);
  ui::label("Help", levelUp, {0, -60}, {780, 80}, "MORE BASKETS, FASTER FOOD", 36);
  game.levelUpPanel = levelUp;

  eng::Button* diamond = ui::button("btn_diamond", panel, {0, 0}, {170, 170}, colour::diamond, "DIAMOND");
  eng::Text* caption = diamond->object()->findChild("Text")->GetComponent<eng::Text>();
  caption->color = colour::dark;
  caption->fontSize = 30;
  diamond->onClick.bind(&game, "CollectDiamond");
  game.bonusDiamond = diamond->object();
}

// The game-over menu shows the sorts and the diamonds side by side.
void buildFinalCounts(FoodSortingMain& game) {
  eng::Object* over = game.frame.gameOverMenu.get();
  for (const char* name : {"txt_final_label", "txt_final_score"}) {
    auto* rt = over->findChild(name)->GetComponent<eng::RectTransform>();
    rt->setSizeDelta({380, rt->sizeDelta().y});
    rt->setAnchoredPosition({-200, rt->anchoredPosition().y});
  }
  over->findChild("txt_final_label")->GetComponent<eng::Text>()->text = "SORTED";
  ui::label("txt_final_diamonds_label", over, {200, 250}, {380, 80}, "DIAMONDS", 40);
  game.gameOverDiamondDispay = ui::label("txt_final_diamonds", over, {200, 150}, {380, 120}, "0", 96);
}

void buildFoodSorting() {
  minigames::buildAdManager();
  eng::Object* cam = minigames::buildCamera(8, colour::background);
  auto* game = cam->AddComponent<FoodSortingMain>();
  minigames::buildFrameSounds(cam, game->frame);
  auto& audio = eng::E().need<eng::AudioModule>();
  game->goodSort = audio.clip(kGoodSort.clip);
  game->badSort = audio.clip(kBadSort.clip);
  game->diamondWon = audio.clip(kDiamondWon.clip);

  game->levels = kLevels;
  for (const FoodKind& kind : kFoods)
    game->fruitSprites.push_back(eng::makeSolidSprite(kind.name, {1, 1}, kind.colour));

  minigames::buildFrameMenus(*game, game->frame,
                             {.title = "FOOD SORTING",
                              .help = "Food falls toward the baskets. Tap the basket of the lowest food "
                                      "before it lands. A wrong basket, or food that lands, costs a life.",
                              .playAgainOp = "StartGame",
                              .videoOffer = true});
  eng::Object* panel = game->frame.gameMenu.get();
  buildBasketRow(*game, panel);
  buildPictures(*game, panel);
  buildHud(*game, panel);
  buildFinalCounts(*game);
}

}  // namespace

void registerFoodSorting(eng::Engine& e) {
  minigames::registerClips(e, {kGoodSort, kBadSort, kDiamondWon});
  e.registerScene(::minigames::kFoodSorting.scene, "FoodSorting", buildFoodSorting);
}

}  // namespace content
