// The menu half of "main". Its first group "_init_menu" carries the
// controller and the menu music, and holds the promotion sounds, the
// leaderboard, the native cards' control and the menu's effects; InitMenu
// is the menu's canvas: the first-level menu, the carousel, the calendar
// and the panels.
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

eng::Object* effect(const std::string& name, eng::Object* parent) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->setLooping(true);
  ps->setPlayOnAwake(true);
  ps->setRateOverTime(10);
  return o;
}

eng::Object* switchedPanel(const std::string& name, eng::Object* parent, const std::string& title,
                           glm::vec2 size) {
  eng::Object* panel = ui::panel(name, parent, {0, 0}, size, ui::palette::panel);
  ui::label("Title", panel, {0, size.y / 2 - 50}, {size.x - 100, 60}, title, 36);
  ui::button("btn_close", panel, {size.x / 2 - 50, size.y / 2 - 50}, {70, 70}, ui::palette::close, "X")
      ->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  panel->SetActive(false);
  return panel;
}

eng::Button* opens(eng::Object* menu, const std::string& name, glm::vec2 at, const std::string& caption,
                   eng::Object* panel) {
  auto* b = ui::button(name, menu, at, {240, 80}, ui::palette::button, caption);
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

void buildFirstLevelMenu(eng::Object* ui, start_init& menu, ZSound& promo, LeaderBoard& board,
                         _initScript_globalVar& globals) {
  eng::Object* first = ui::panel("Panel_main-menu1", ui, {0, 0}, {1920, 1080}, eng::Color(0, 0, 0, 0));
  first->GetComponent<eng::Image>()->raycastTarget = false;
  first->AddComponent<eng::Animator>()->addParameter("isHidden", eng::ParamType::Bool);
  menu.Panel_main_menu1 = first;
  ui::label("Logo", first, {0, 420}, {900, 100}, "ARMSIM", 72);

  auto* play = ui::button("btn_play", first, {0, 150}, {420, 120}, ui::palette::bar, "WEAPONS");
  play->onClick.bind(play->object()->AddComponent<PanelSwitch>(menu.PanelMenu2.get()), "Show");
  ui::button("btn_range", first, {0, 10}, {420, 100}, ui::palette::button, "SHOOTING RANGE")
      ->onClick.bind(&menu, "LoadMiniGames");
  auto* games = ui::button("btn_minigames", first, {0, -120}, {420, 100}, ui::palette::button, "MINI GAMES");
  games->onClick.bind(games->object()->AddComponent<PanelSwitch>(ui->findChild("MiniGames1")), "Show");
  auto* gamesAnim = games->object()->AddComponent<eng::Animator>();
  gamesAnim->addState("MiniGamesButtonAnim");
  gamesAnim->setEnabled(false);
  menu.miniGamesButton = games->object();
  auto* daily = ui::button("DailyBtn", first, {-700, 300}, {200, 100}, ui::palette::mark, "DAILY");
  daily->onClick.bind(daily->object()->AddComponent<PanelSwitch>(menu.DailyPanel.get()), "Show");
  daily->onClick.bind(&menu, "checkPosOpen");
  menu.DailyBtn = daily->object();
  auto* cs = ui::button("CS_button", first, {-700, 180}, {200, 80}, ui::palette::button, "HELP");
  cs->onClick.bind(&menu, "ShowCustomerService");
  menu.CS_button = cs->object();

  opens(first, "btn_settings", {-700, -300}, "SETTINGS", menu.PanelSettings.get());
  opens(first, "btn_info", {-700, -400}, "INFO", menu.PanelINFO.get());
  opens(first, "btn_media", {-440, -400}, "MEDIA", menu.PanelMediaMenu.get());
  const std::array<std::pair<const char*, const char*>, 5> links{{{"btn_more", "MoreGames"},
                                                                  {"btn_rate", "rate_Adroid"},
                                                                  {"btn_share", "share_Adroid"},
                                                                  {"btn_privacy", "showPrivacyPolicy"},
                                                                  {"btn_video", "pustiVideoBACK"}}};
  for (size_t i = 0; i < links.size(); ++i)
    ui::button(links[i].first, first, {700, 300 - 100 * static_cast<float>(i)}, {240, 80},
               ui::palette::button, links[i].second)
        ->onClick.bind(&menu, links[i].second);
  auto* house1 = ui::button("zombiIkona", first, {440, -400}, {120, 100}, ui::palette::mark, "APP 1");
  house1->onClick.bind(house1->object()->AddComponent<PanelSwitch>(menu.ZombiePanel.get()), "Show");
  house1->onClick.bind(&menu, "ClickZombiFun1");
  menu.zombiIkona = house1->object();
  auto* house2 = ui::button("zombiIkona2", first, {600, -400}, {120, 100}, ui::palette::mark, "APP 2");
  house2->onClick.bind(house2->object()->AddComponent<PanelSwitch>(menu.ZombiePanel.get()), "Show");
  house2->onClick.bind(&menu, "ClickZombiFun2");
  menu.zombiIkona2 = house2->object();
  for (size_t i = 0; i < kPromotedApps.size(); ++i) {
    auto* b = ui::button("Promo" + std::to_string(i + 1), first, {-200 + 200 * static_cast<float>(i), -400},
                         {180, 90}, ui::palette::toggle, "PROMO " + std::to_string(i + 1));
    b->onClick.bind(&menu, "Otvori_URL", std::string("market://details?id=") + kPromotedApps[i]);
    b->onClick.bind(&promo, i % 2 ? "ZSoundClick2" : "ZSoundClick1");
    promo.Promos.emplace_back(b->object());
  }

  eng::Object* player = ui::panel("Player", first, {700, -250}, {300, 90}, ui::palette::panel);
  auto* picture = ui::panel("ImageForLeaderboard", player, {-110, 0}, {70, 70}, ui::palette::toggle);
  auto* name = ui::label("PlayerName", player, {40, 0}, {200, 60}, "SIGN IN", 22);
  picture->AddComponent<eng::Button>()->onClick.bind(&board, "LogIn");
  globals.ImageForLeaderboard = picture->GetComponent<eng::Image>();
  globals.PlayerName = name;
  globals.SpriteDefLeader = eng::makeSolidSprite("player_default", {0.7f, 0.7f}, {0.6f, 0.6f, 0.7f, 1});
  globals.ImageForLeaderboard->sprite = globals.SpriteDefLeader;
}

void buildPanels(eng::Object* ui, start_init& menu) {
  menu.PanelINFO = switchedPanel("PanelINFO", ui, "HOW TO PLAY", {1200, 700});
  menu.PanelMediaMenu = switchedPanel("PanelMediaMenu", ui, "MEDIA", {1000, 600});
  buildDownloadPrompt(menu.PanelMediaMenu.get());
  eng::Object* exit = switchedPanel("PanelEXIT", ui, "LEAVE THE GAME?", {1000, 700});
  ui::button("btn_exit", exit, {-200, -260}, {260, 90}, ui::palette::close, "EXIT")
      ->onClick.bind(&menu, "exitApp");
  buildNativeCard("ExitPanelAd", exit, {0, 0}, NativeCardPlace::Elsewhere);
  menu.PanelEXIT = exit;
  eng::Object* house = switchedPanel("ZombiePanel", ui, "MORE GAMES", {1300, 800});
  for (int i = 1; i <= 5; ++i)
    ui::button("btn_interstitial_" + std::to_string(i), house, {-500 + 250 * static_cast<float>(i - 1), -320},
               {220, 80}, ui::palette::button, "GAME " + std::to_string(i))
        ->onClick.bind(&menu, "InterstitialZombiFun" + std::to_string(i));
  ui::button("btn_hide_native", house, {500, 320}, {200, 70}, ui::palette::close, "CLOSE AD")
      ->onClick.bind(&menu, "HideIntersNative");
  buildNativeCard("InterstitialPanelAd", house, {-320, 40}, NativeCardPlace::Interstitial);
  menu.ZombiePanel = house;
  menu.PanelSettings = buildSettingsPanel("PanelSettings", ui, &menu, &menu.check1);

  buildMiniGamesPanel(ui, menu);
  buildIconScroller(house, {330, 40});

  // The intro film plays over the menu without taking the player's taps.
  eng::Object* video = ui::panel("Video", ui, {0, 0}, {1920, 1080}, eng::Color(0, 0, 0, 1));
  video->GetComponent<eng::Image>()->raycastTarget = false;
  video->AddComponent<eng::VideoPlayer>()->setLength(6);
  video->SetActive(false);
  menu.Video = video;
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
