// The range's menus, on the menu background "SceneBG" that carries the
// weapon picker: the weapon cards in their frame, the level list of the
// chosen card's class and the level's briefing over it.
#include "content/panel_switch.h"
#include "content/range/range_parts.h"
#include "content/ui.h"
#include "engine/audio.h"
#include "range/game_mode_bar.h"
#include "range/game_modes.h"
#include "range/level_manager_script.h"
#include "range/notification_menu_script.h"
#include "range/precision_level.h"
#include "range/scroll_limits.h"
#include "range/ui_script.h"
#include "shell/text_manager.h"
#include "shell/weapon_catalogue.h"

namespace content::range_scene {

namespace {

const eng::Color kBackground{0.08f, 0.1f, 0.12f, 1};
const eng::Color kFrame{0.16f, 0.19f, 0.23f, 0.97f};
const eng::Color kCard{0.22f, 0.3f, 0.4f, 1};
const eng::Color kOpenLevel{0.2f, 0.42f, 0.3f, 1};
const eng::Color kLock{0.07f, 0.08f, 0.1f, 1};
constexpr float kCardScale = 1.3f;  // 1 on a 4:3 screen
constexpr glm::vec2 kButton{170, 80};
constexpr int kCardsShown = 13;  // the last card object is never shown by browsing

// Pins a control to a point of its parent (0..1 each way), keeping its offset.
void pin(eng::Object* o, glm::vec2 anchor, glm::vec2 offset) {
  auto* rt = o->GetComponent<eng::RectTransform>();
  rt->setAnchors(anchor, anchor);
  rt->setAnchoredPosition(offset);
}

// The vibration toggle at 200 wide, so that it keeps inside the frame at
// 4:3, where the picker sets it 345 right of the middle: its mark and
// caption close up.
void narrowToggle(eng::Toggle& toggle) {
  eng::Object* o = toggle.object();
  o->GetComponent<eng::RectTransform>()->setSize({200, 56});
  o->findChild("Checkmark")->GetComponent<eng::RectTransform>()->setAnchoredPosition({-72, 0});
  auto* label = o->findChild("Label")->GetComponent<eng::RectTransform>();
  label->setAnchoredPosition({22, 0});
  label->setSize({140, 56});
}

const char* className(int levelClass) {
  return levelClass == range::kSniper ? "SNIPER RIFLE" : levelClass == range::kRifle ? "RIFLE" : "PISTOL";
}

// The back and leaderboard buttons sit on a panel's lower corners.
void cornerButtons(eng::Object* panel, LevelManagerScript& range, UIScript& picker,
                   const std::string& suffix) {
  auto* back = ui::button("btn_back" + suffix, panel, {}, kButton, ui::palette::close, "BACK");
  back->onClick.bind(&range, "BackButton");
  pin(back->object(), {0, 0}, {145, 60});
  auto* board = ui::button("btn_leaderboard" + suffix, panel, {}, kButton, ui::palette::button, "SCORES");
  board->onClick.bind(&range, "LeaderBoardUI");
  pin(board->object(), {1, 0}, {-145, 60});
  picker.backButtons.emplace_back(back->object());
  picker.leaderboardButtons.emplace_back(board->object());
}

eng::Object* card(eng::Object* frame, int number, const Card* c, LevelManagerScript& range) {
  // 300 wide leaves a gap to the arrows at 4:3, where the card is at scale 1.
  eng::Object* o = ui::panel("Card" + std::to_string(number), frame, {0, 40}, {300, 300}, kCard);
  o->GetComponent<eng::RectTransform>()->setScale({kCardScale, kCardScale, 1});
  if (!c) {
    ui::label("Title", o, {0, 0}, {300, 80}, "MORE WEAPONS IN THE GUN VIEW", 22);
    return o;
  }
  eng::Object* picture = ui::panel("Picture", o, {0, 45}, {270, 126}, eng::Color(1));
  auto* image = picture->GetComponent<eng::Image>();
  image->sprite = eng::Res().load<eng::Sprite>("scene_menu/Oruzja/" + std::to_string(c->catalogueRow));
  image->raycastTarget = false;
  const std::string title = TextManager::GetText(catalogue::titleKey(c->catalogueRow));
  ui::label("Title", o, {0, -60}, {300, 40}, title, 26);
  ui::label("Class", o, {0, -110}, {300, 30}, className(c->levelClass), 20)->color = ui::palette::mark;
  auto* press = o->AddComponent<eng::Button>();
  press->onClick.bind(&range, "GetGunLevelScale", c->levelClass);
  press->onClick.bind(&range, "SelectWeapon", number);
  return o;
}

// The game modes along the screen's foot; the one chosen stands out, and
// the hint under the card says what a card starts.
void modeButtons(eng::Object* menu, LevelManagerScript& range, UIScript& picker, eng::Text* hint) {
  constexpr glm::vec2 kModeButton{180, 80};
  constexpr float kStep = 190;
  eng::Object* bar =
      ui::panel("GameModes", menu, {}, {kStep * std::size(range::kGameModes), 90}, eng::Color(0, 0, 0, 0));
  bar->GetComponent<eng::Image>()->raycastTarget = false;
  pin(bar, {0.5f, 0}, {0, 75});
  auto* modes = bar->AddComponent<GameModeBar>();
  modes->hint = hint;
  modes->chosen = ui::palette::bar;
  modes->other = ui::palette::button;
  const float first = -kStep * (static_cast<float>(std::size(range::kGameModes)) - 1) / 2;
  for (size_t i = 0; i < std::size(range::kGameModes); ++i) {
    const range::GameModeRow& row = range::kGameModes[i];
    auto* b = ui::button(std::string("btn_mode_") + row.name, bar, {first + kStep * static_cast<float>(i), 0},
                         kModeButton, modes->other, row.name);
    b->onClick.bind(&range, "SelectGameMode", row.mode);
    b->onClick.bind(&picker, "PlayAudio");
    modes->buttons.emplace_back(b->object()->GetComponent<eng::Image>());
  }
}

void buildWeaponMenu(eng::Object* bg, LevelManagerScript& range, UIScript& picker,
                     const std::vector<Card>& cards) {
  eng::Object* menu = ui::panel("WeaponMenu", bg, {0, 0}, {1920, 1080}, eng::Color(0, 0, 0, 0));
  auto* menuRect = menu->GetComponent<eng::RectTransform>();
  menuRect->setAnchors({0, 0}, {1, 1});
  menuRect->setSizeDelta({0, 0});
  menu->GetComponent<eng::Image>()->raycastTarget = false;
  range.chooseWeaponMenu = menu;

  eng::Object* frame = ui::panel("FrameImg", menu, {0, -20}, {1182, 665}, kFrame);
  picker.FrameImg = frame;
  ui::label("Title", menu, {0, 0}, {900, 80}, "SHOOTING RANGE", 52);
  pin(menu->findChild("Title"), {0.5f, 1}, {0, -70});
  ui::label("Hint", frame, {0, 0}, {700, 40}, "CHOOSE YOUR WEAPON", 28);
  pin(frame->findChild("Hint"), {0.5f, 1}, {0, -40});

  for (int k = 0; k <= kCardsShown; ++k) {
    const Card* c =
        k < static_cast<int>(cards.size()) && k < kCardsShown ? &cards[static_cast<size_t>(k)] : nullptr;
    picker.weapons.emplace_back(card(frame, k, c, range));
  }

  auto* prev = ui::button("btn_previous", frame, {}, {100, 100}, ui::palette::button, "<");
  prev->onClick.bind(&picker, "PreviousWeapon");
  pin(prev->object(), {0, 0.5f}, {65, 0});
  auto* next = ui::button("btn_next", frame, {}, {100, 100}, ui::palette::button, ">");
  next->onClick.bind(&picker, "NextWeapon");
  pin(next->object(), {1, 0.5f}, {-65, 0});
  picker.prevButton = prev->object();
  picker.nextButton = next->object();

  auto* vibration = ui::toggle("VibrationToggle", frame, {}, "VIBRATION", true);
  vibration->onValueChanged.bind(&picker, "VibrationOnOff");
  narrowToggle(*vibration);
  pin(vibration->object(), {0.5f, 1}, {410, -75});
  picker.vibrateToggle = vibration->object();
  range.vibrationToggle = vibration;

  // Sized to keep inside the frame at 4:3, where it is narrowest.
  auto* more = ui::button("btn_more_games", frame, {}, {130, 56}, ui::palette::toggle, "MORE GAMES");
  more->onClick.bind(&picker, "MoreGames");
  pin(more->object(), {0.5f, 1}, {-375, -75});
  auto* rate = ui::button("btn_rate", frame, {}, {100, 56}, ui::palette::toggle, "RATE");
  rate->onClick.bind(&picker, "Rate");
  pin(rate->object(), {0.5f, 1}, {-250, -75});

  eng::Text* start = ui::label("StartBtn", frame, {0, 0}, {760, 40}, "TAP THE WEAPON TO PLAY ITS LEVELS", 24);
  pin(start->object(), {0.5f, 0.5f}, {-44, -180});
  picker.StartBtn = start->object();
  cornerButtons(frame, range, picker, "");
  modeButtons(menu, range, picker, start);
}

void buildLevelList(eng::Object* bg, LevelManagerScript& range, UIScript& picker) {
  eng::Object* list = ui::panel("LevelList", bg, {0, -20}, {1100, 960}, kFrame);
  range.selectPrecisionLevels = list;
  ui::label("Title", list, {0, 420}, {900, 70}, "CHOOSE A LEVEL", 44);

  eng::Object* view = ui::panel("Levels", list, {0, 20}, {900, 720}, eng::Color(0, 0, 0, 0.25f));
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  view->AddComponent<ScrollLimits>();
  eng::Object* content = ui::panel("Content", view, {0, 0}, {868, 1565}, eng::Color(0, 0, 0, 0));
  content->GetComponent<eng::Image>()->raycastTarget = false;
  auto* contentRect = content->GetComponent<eng::RectTransform>();
  contentRect->setPivot({0.5f, 1});
  pin(content, {0.5f, 1}, {0, 0});
  scroll->content = contentRect;

  // Five levels a row, from the top; a row holds its number, its distance,
  // the card's best score on it and, fourth, its lock: a band over the
  // distance and the best, under the number.
  constexpr float kColumn = 868.f / 5, kRow = 156.5f;
  for (int n = 0; n < range::kMostLevels; ++n) {
    const float x = -434 + kColumn * (static_cast<float>(n % 5) + 0.5f);
    const float y = -kRow * (static_cast<float>(n / 5) + 0.5f);
    eng::Object* row = ui::panel("Level" + std::to_string(n + 1), content, {}, {160, 140}, kOpenLevel);
    pin(row, {0.5f, 1}, {x, y});
    ui::label("Number", row, {0, 36}, {150, 50}, std::to_string(n + 1), 40);
    range.distanceDisplays.emplace_back(ui::label("Distance", row, {0, -12}, {150, 30}, "", 22));
    eng::Text* best = ui::label("Best", row, {0, -46}, {150, 30}, "", 22);
    best->color = ui::palette::mark;
    range.bestScoreDisplay.emplace_back(best);
    eng::Object* lock = ui::panel("Lock", row, {0, -34}, {160, 72}, kLock);
    ui::label("Text", lock, {0, 0}, {150, 40}, "LOCKED", 22);
    lock->SetActive(n != 0);  // the first level is always open
    row->AddComponent<eng::Button>()->onClick.bind(&range, "SelectPrecisionLevel", n);
  }
  cornerButtons(list, range, picker, "_levels");
  list->SetActive(false);
}

// One of the briefing's four items: its caption above, its value below.
// 160 wide, so that the items keep apart where the picker closes them up
// at 4:3.
eng::Text* item(eng::Object* panel, const std::string& name, glm::vec2 at, const std::string& caption,
                eng::Ref<eng::Object>& place) {
  eng::Object* o = ui::panel(name, panel, at, {160, 140}, eng::Color(1, 1, 1, 0.06f));
  ui::label("Caption", o, {0, 40}, {160, 40}, caption, 22)->color = ui::palette::mark;
  place = o;
  return ui::label("Value", o, {0, -20}, {160, 60}, "", 26);
}

// The briefing takes the level list's place: a page of its own over the
// whole screen (the list's corner buttons stand out of the list at wide
// screens), with its card where the list was.
void buildBriefing(eng::Object* bg, LevelManagerScript& range, UIScript& picker) {
  eng::Object* panel = ui::panel("Briefing", bg, {}, {1920, 1080}, kBackground);
  auto* page = panel->GetComponent<eng::RectTransform>();
  page->setAnchors({0, 0}, {1, 1});
  page->setSizeDelta({0, 0});
  eng::Object* card = ui::panel("Card", panel, {0, -20}, {1100, 960}, {0.12f, 0.15f, 0.2f, 1});
  auto* briefing = panel->AddComponent<NotificationMenuScript>();
  briefing->levelID = ui::label("LevelID", panel, {0, 280}, {800, 70}, "", 48);
  briefing->weaponName = ui::label("WeaponName", panel, {0, 205}, {800, 40}, "", 26);
  briefing->ammoDisplay = item(panel, "Shots", {-330, 20}, "SHOTS", picker.notifMenuAmmo);
  briefing->distanceDisplay = item(panel, "Distance", {-110, 20}, "DISTANCE", picker.notifMenuDistance);
  briefing->reqScoreDisplay = item(panel, "Required", {110, 20}, "TO PASS", picker.notifmenuReqScore);
  briefing->timeDisplay = item(panel, "Time", {330, 20}, "TIME", picker.notifMenuTime);
  briefing->defaultColor = ui::palette::text;
  auto* go = ui::button("btn_start", panel, {0, -220}, {300, 100}, ui::palette::bar, "START");
  go->onClick.bind(&range, "PassLevelNotification");
  // On the card's corner, as the list's own back button is on the list's.
  auto* close = ui::button("btn_close_briefing", card, {}, kButton, ui::palette::close, "BACK");
  close->onClick.bind(&range, "BackButton");
  pin(close->object(), {0, 0}, {145, 60});
  range.notificationMenu = panel;
  panel->SetActive(false);
}

}  // namespace

void buildMenus(eng::Object* canvas, LevelManagerScript& range, const std::vector<Card>& cards) {
  eng::Object* bg = ui::panel("SceneBG", canvas, {0, 0}, {1920, 1080}, kBackground);
  auto* bgRect = bg->GetComponent<eng::RectTransform>();
  bgRect->setAnchors({0, 0}, {1, 1});
  bgRect->setSizeDelta({0, 0});
  bg->AddComponent<eng::AudioSource>();
  auto* picker = bg->AddComponent<UIScript>();
  range.SceneBG = bg;
  buildWeaponMenu(bg, range, *picker, cards);
  buildLevelList(bg, range, *picker);
  buildBriefing(bg, range, *picker);
}

}  // namespace content::range_scene
