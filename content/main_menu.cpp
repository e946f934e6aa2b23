// The menu half of "main". Its first group "_init_menu" carries the
// controller and the menu music, and holds the promotion sounds, the
// leaderboard, the native cards' control and the menu's effects; InitMenu
// is the menu's canvas: the first-level menu, the carousel, the calendar
// and the panels.
//
// The first-level menu keeps its play buttons in the middle, a column of
// menu buttons at each side edge and the maker's apps along the bottom, so
// that it reads the same at 4:3 as at 2:1. Every panel it opens is a sheet
// over the whole screen.
#include <array>

#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/video.h"
#include "services/host_names.h"
#include "services/leader_board.h"
#include "services/native_ad_control.h"
#include "shell/init_script_global_var.h"
#include "shell/minigame_scene_script.h"
#include "shell/start_init.h"
#include "shell/view_utilities.h"
#include "shell/zsound.h"

namespace content {

namespace {

std::shared_ptr<eng::AudioClip> clip(const char* name) {
  return eng::E().need<eng::AudioModule>().clip(name);
}

// The maker's other apps on the first-level menu: a store link each.
const std::array<const char*, 3> kPromotedApps = {"armsim.promo.revolvers", "armsim.promo.toyguns",
                                                  "armsim.promo.machineguns"};

// The side columns: their buttons' size, and how far their centres stand
// from the side edge.
constexpr glm::vec2 kSideButton{260, 80};
constexpr float kSideInset = 170;

eng::Object* effect(const std::string& name, eng::Object* parent) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->setLooping(true);
  ps->setPlayOnAwake(true);
  ps->setRateOverTime(10);
  return o;
}

// A sheet with its title and its "X".
eng::Object* switchedPanel(const std::string& name, eng::Object* parent, const std::string& title) {
  eng::Object* panel = ui::sheet(name, parent, ui::palette::sheet);
  ui::sheetTitle(panel, title);
  ui::closeButton("btn_close", panel)->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  panel->SetActive(false);
  return panel;
}

// A button of a side column, `fromTop` below the top edge (or above the
// bottom edge when negative).
eng::Button* sideButton(eng::Object* menu, const std::string& name, bool left, float fromTop,
                        const std::string& caption, eng::Color color = ui::palette::button) {
  auto* b = ui::button(name, menu, {}, kSideButton, color, caption);
  ui::keyed(b);
  glm::vec2 edge = fromTop >= 0 ? (left ? ui::edge::topLeft : ui::edge::topRight)
                                : (left ? ui::edge::bottomLeft : ui::edge::bottomRight);
  return ui::pin(b, edge, {left ? kSideInset : -kSideInset, -fromTop});
}

eng::Button* opens(eng::Object* menu, const std::string& name, bool left, float fromTop,
                   const std::string& caption, eng::Object* panel) {
  auto* b = sideButton(menu, name, left, fromTop, caption);
  b->onClick.bind(b->object()->AddComponent<PanelSwitch>(panel), "Show");
  return b;
}

void buildServices(eng::Object* init1, start_init& menu) {
  eng::Object* sounds = eng::CreateObject(host_object::ZSound, init1);
  auto* promo = sounds->AddComponent<ZSound>();
  promo->_audioSrc = sounds->AddComponent<eng::AudioSource>();
  promo->Anim_1 = clip("promo_click_1");
  promo->Anim_2 = clip("promo_click_2");
  for (const char* app : kPromotedApps) promo->AppsByPackages.emplace_back(app);
  menu.efekti = effect("efekti", init1);
  menu.efekti2 = effect("efekti2", init1);
  menu.raysPart = effect("raysPart", init1);
  // The menu's world behind its screens: a backdrop covering the screen and a spinning fan.
  eng::Object* backdrop = eng::CreateObject("MenuBackdrop", init1);
  backdrop->setPosition({0, 0, 30});
  backdrop
      ->AddComponent<eng::SpriteRenderer>(
          eng::makeSolidSprite("menu_backdrop", {16, 9}, {0.1f, 0.12f, 0.15f, 1}))
      ->setSortingOrder(-200);
  backdrop->AddComponent<_ResizeSprite>();
  eng::Object* fan = eng::CreateObject("Fan", init1);
  fan->setPosition({6, 3, 20});
  fan->AddComponent<eng::MeshRenderer>(glm::vec3(1.5f, 0.2f, 0.2f))
      ->setPlaceholderColor({0.4f, 0.4f, 0.5f, 1});
  fan->AddComponent<_rotate>();
}

// The three ways to play, in the middle of the screen.
void buildPlayButtons(eng::Object* first, start_init& menu, eng::Object* ui) {
  auto keyedButton = [&](const std::string& name, glm::vec2 at, glm::vec2 size, eng::Color color,
                         const std::string& caption) {
    auto* b = ui::button(name, first, at, size, color, caption);
    ui::keyed(b);
    return b;
  };
  auto* play = keyedButton("btn_play", {0, 150}, {420, 120}, ui::palette::bar, "WEAPONS");
  play->onClick.bind(play->object()->AddComponent<PanelSwitch>(menu.PanelMenu2.get()), "Show");
  keyedButton("btn_range", {0, 10}, {420, 100}, ui::palette::button, "SHOOTING RANGE")
      ->onClick.bind(&menu, "LoadMiniGames");
  auto* games = keyedButton("btn_minigames", {0, -120}, {420, 100}, eng::Color(1, 1, 1, 1), "MINI GAMES");
  games->onClick.bind(games->object()->AddComponent<PanelSwitch>(ui->findChild("MiniGames1")), "Show");
  // Its colour is its picture's, so that the menu's turning the image white
  // shows the button as it is.
  games->object()->GetComponent<eng::Image>()->sprite =
      eng::makeSolidSprite("minigames_button", {4.2f, 1.f}, ui::palette::button);
  auto* gamesAnim = games->object()->AddComponent<eng::Animator>();
  gamesAnim->addState("MiniGamesButtonAnim");
  gamesAnim->setEnabled(false);
  menu.miniGamesButton = games->object();
}

void buildSideColumns(eng::Object* first, start_init& menu) {
  auto* daily = sideButton(first, "DailyBtn", true, 200, "DAILY REWARDS", ui::palette::mark);
  daily->object()->findChild("Text")->GetComponent<eng::Text>()->color = ui::palette::darkText;
  daily->onClick.bind(daily->object()->AddComponent<PanelSwitch>(menu.DailyPanel.get()), "Show");
  daily->onClick.bind(&menu, "checkPosOpen");
  menu.DailyBtn = daily->object();
  auto* cs = sideButton(first, "CS_button", true, 310, "HELP");
  cs->onClick.bind(&menu, "ShowCustomerService");
  menu.CS_button = cs->object();
  opens(first, "btn_settings", true, -330, "SETTINGS", menu.PanelSettings.get());
  opens(first, "btn_info", true, -220, "HOW TO PLAY", menu.PanelINFO.get());
  opens(first, "btn_media", true, -110, "MEDIA", menu.PanelMediaMenu.get());

  const std::array<ui::Bound, 5> links{
      {{.name = "btn_more", .op = "MoreGames", .caption = "MORE GAMES"},
       {.name = "btn_rate", .op = "rate_Adroid", .caption = "RATE US"},
       {.name = "btn_share", .op = "share_Adroid", .caption = "SHARE"},
       {.name = "btn_privacy", .op = "showPrivacyPolicy", .caption = "PRIVACY"},
       {.name = "btn_video", .op = "pustiVideoBACK", .caption = "INTRO FILM"}}};
  for (size_t i = 0; i < links.size(); ++i)
    sideButton(first, links[i].name, false, 140 + 90 * static_cast<float>(i), links[i].caption)
        ->onClick.bind(&menu, links[i].op);
}

// Along the bottom: the maker's apps in the middle, the house icons at the
// right edge.
void buildBottomRow(eng::Object* first, start_init& menu, ZSound& promo) {
  for (size_t i = 0; i < kPromotedApps.size(); ++i) {
    auto* b = ui::pin(ui::button("Promo" + std::to_string(i + 1), first, {}, {180, 90}, ui::palette::toggle,
                                 "APP " + std::to_string(i + 1)),
                      ui::edge::bottom, {-200 + 200 * static_cast<float>(i), 100});
    b->onClick.bind(&menu, "Otvori_URL", std::string("market://details?id=") + kPromotedApps[i]);
    b->onClick.bind(&promo, i % 2 ? "ZSoundClick2" : "ZSoundClick1");
    promo.Promos.emplace_back(b->object());
  }
  const std::array<std::pair<const char*, const char*>, 2> house{
      {{"zombiIkona", "ClickZombiFun1"}, {"zombiIkona2", "ClickZombiFun2"}}};
  for (size_t i = 0; i < house.size(); ++i) {
    auto* b = ui::pin(
        ui::button(house[i].first, first, {}, {130, 100}, ui::palette::mark, "GAME " + std::to_string(i + 1)),
        ui::edge::bottomRight, {-250 + 150 * static_cast<float>(i), 100});
    b->object()->findChild("Text")->GetComponent<eng::Text>()->color = ui::palette::darkText;
    b->onClick.bind(b->object()->AddComponent<PanelSwitch>(menu.ZombiePanel.get()), "Show");
    b->onClick.bind(&menu, house[i].second);
    (i == 0 ? menu.zombiIkona : menu.zombiIkona2) = b->object();
  }
}

void buildFirstLevelMenu(eng::Object* ui, start_init& menu, ZSound& promo, LeaderBoard& board,
                         _initScript_globalVar& globals) {
  eng::Object* first = ui::stretch(ui::panel("Panel_main-menu1", ui, {}, {}, eng::Color(0, 0, 0, 0)));
  first->GetComponent<eng::Image>()->raycastTarget = false;
  first->AddComponent<eng::Animator>()->addParameter("isHidden", eng::ParamType::Bool);
  menu.Panel_main_menu1 = first;
  ui::pin(ui::label("Logo", first, {}, {700, 100}, "ARMSIM", 72), ui::edge::top, {0, -110});

  buildPlayButtons(first, menu, ui);
  buildSideColumns(first, menu);
  buildBottomRow(first, menu, promo);

  eng::Object* player = ui::pin(ui::panel("Player", first, {}, {320, 90}, ui::palette::panel),
                                ui::edge::bottomRight, {-180, 250});
  auto* picture = ui::panel("ImageForLeaderboard", player, {-105, 0}, {70, 70}, ui::palette::toggle);
  auto* name = ui::label("PlayerName", player, {45, 0}, {210, 60}, "SIGN IN", 22);
  picture->AddComponent<eng::Button>()->onClick.bind(&board, "LogIn");
  globals.ImageForLeaderboard = picture->GetComponent<eng::Image>();
  globals.PlayerName = name;
  globals.SpriteDefLeader = eng::makeSolidSprite("player_default", {0.7f, 0.7f}, {0.6f, 0.6f, 0.7f, 1});
  globals.ImageForLeaderboard->sprite = globals.SpriteDefLeader;
}

// The intro film, which has no film here: for its seven seconds a card of
// the game's title and a weapon drawn from its own parts covers the menu and
// takes every tap.
void buildIntroCard(eng::Object* ui, start_init& menu) {
  eng::Object* video = ui::sheet("Video", ui, eng::Color(0.02f, 0.02f, 0.03f, 1));
  video->AddComponent<eng::VideoPlayer>()->setLength(7);
  ui::label("Title", video, {0, 260}, {1000, 140}, "ARMSIM", 120)->color = ui::palette::mark;
  ui::keyed(ui::label("Tagline", video, {0, 150}, {1000, 60}, "FIREARMS HANDLING SIMULATOR", 36));
  auto* picture = ui::panel("Weapon", video, {0, -120}, {900, 420}, eng::Color(1, 1, 1, 1));
  auto* image = picture->GetComponent<eng::Image>();
  image->sprite = eng::Res().load<eng::Sprite>("scene_menu/Oruzja/15");
  image->preserveAspect = true;
  image->raycastTarget = false;
  ui::panel("Bar", video, {0, -390}, {700, 8}, ui::palette::mark)->GetComponent<eng::Image>()->raycastTarget =
      false;
  video->SetActive(false);
  menu.Video = video;
}

void buildPanels(eng::Object* ui, start_init& menu) {
  eng::Object* info = switchedPanel("PanelINFO", ui, "HOW TO PLAY");
  ui::keyed(ui::label("Text", info, {0, 0}, {1100, 400},
                      "Pick a weapon in WEAPONS and tap it. Work its parts with your finger or with the "
                      "buttons at the left: pull the trigger, rack the slide, change the magazine.",
                      32));
  menu.PanelINFO = info;
  menu.PanelMediaMenu = switchedPanel("PanelMediaMenu", ui, "MEDIA");
  buildDownloadPrompt(menu.PanelMediaMenu.get());
  eng::Object* exit = switchedPanel("PanelEXIT", ui, "LEAVE THE GAME?");
  auto* leave = ui::button("btn_exit", exit, {0, -360}, {300, 90}, ui::palette::close, "EXIT");
  ui::keyed(leave);
  leave->onClick.bind(&menu, "exitApp");
  buildNativeCard("ExitPanelAd", exit, {0, 20}, NativeCardPlace::Elsewhere);
  menu.PanelEXIT = exit;
  eng::Object* house = switchedPanel("ZombiePanel", ui, "MORE GAMES");
  for (int i = 1; i <= 5; ++i)
    ui::button("btn_interstitial_" + std::to_string(i), house, {-500 + 250 * static_cast<float>(i - 1), -420},
               {220, 80}, ui::palette::button, "GAME " + std::to_string(i))
        ->onClick.bind(&menu, "InterstitialZombiFun" + std::to_string(i));
  auto* hide = ui::button("btn_hide_native", house, {-320, -300}, {240, 70}, ui::palette::close, "CLOSE AD");
  ui::keyed(hide);
  hide->onClick.bind(&menu, "HideIntersNative");
  buildNativeCard("InterstitialPanelAd", house, {-320, 40}, NativeCardPlace::Interstitial);
  menu.ZombiePanel = house;
  menu.PanelSettings = buildSettingsPanel("PanelSettings", ui, &menu, &menu.check1);

  buildMiniGamesPanel(ui, menu);
  buildIconScroller(house, {330, 40});
  buildIntroCard(ui, menu);
}

}  // namespace

start_init* buildMainMenu(eng::Object* init1, eng::Object* initMenu, _initScript_globalVar& globals,
                          LeaderBoard& board) {
  eng::Object* controller = init1;
  auto* music = controller->AddComponent<eng::AudioSource>();
  music->setClip(clip("MenuMusic"));
  music->setLoop(true);
  auto* menu = controller->AddComponent<start_init>();
  menu->btn_Short = clip("btn_short");
  menu->btn_Long = clip("btn_long");
  menu->explSound = clip("daily_explosion");
  menu->emitterSound = clip("reward_emitter");
  buildServices(init1, *menu);

  // Made first so that the first-level menu's buttons can open them; drawn
  // in front of it by their places below.
  buildCarousel(initMenu, *menu);
  buildCalendar(initMenu, *menu);
  buildPanels(initMenu, *menu);
  buildFirstLevelMenu(initMenu, *menu, *init1->findChild(host_object::ZSound)->GetComponent<ZSound>(), board,
                      globals);
  menu->Panel_main_menu1->setSiblingIndex(0);
  buildCrossPromotion(menu->Panel_main_menu1.get(), initMenu->findChild("MiniGames1"));
  // Closing the calendar brings the first-level menu back.
  auto* close = menu->DailyPanel->findChild("btn_close");
  close->RequireComponent<eng::Button>().onClick.bind(
      close->AddComponent<PanelSwitch>(menu->Panel_main_menu1.get()), "Show");

  eng::Object* cards = eng::CreateObject(host_object::NativeADControl, init1);
  auto* control = cards->AddComponent<NativeADControl>();
  control->_interstPanelAd =
      menu->ZombiePanel->findChild("InterstitialPanelAd")->GetComponent<NativeADUnit>();
  control->_exitPanelAd = menu->PanelEXIT->findChild("ExitPanelAd")->GetComponent<NativeADUnit>();
  control->_dailyPanelAd = menu->DailyPanel->findChild("DailyPanelAd")->GetComponent<NativeADUnit>();
  control->_weaponsMenuAd = menu->PanelMenu2->findChild("WeaponsMenuAd")->GetComponent<NativeADUnit>();
  return menu;
}

}  // namespace content
