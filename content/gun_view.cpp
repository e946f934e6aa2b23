// The gun view half of "main": the world group InitMain (the controller
// "_init", the weapon holder "MasterParent" with its tilt follower and
// recoil clips, the drag holder, the particle effects) and the UI group
// InitMenuMain (the tool-button bar, the round count, the skin bar, the
// gun view's panels). Both are inactive until a weapon is chosen.
#include <array>

#include "content/panel_switch.h"
#include "content/pointer_binding.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "content/weapons/weapons.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/text_mesh.h"
#include "shell/btn_zoom.h"
#include "shell/debug_console.h"
#include "shell/device_camera.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "shell/start_init.h"
#include "shell/tool_buttons.h"
#include "shell/view_utilities.h"

namespace content {

namespace {

// Every recoil clip the weapons play on "MasterParent": a short kick of the
// holder about the view axis and back.
const char* const kRecoilClips[] = {
    "recoil",
    "hg_recoil",
    "webley_recoil",
    "LWRC_recoil",
    "m16_recoil",
    "uzi_recoil",
    "glock_recoil",
    "desert_recoil",
    "MK2_recoil",
    "xm8_recoil",
    "ak47_recoil",
    "HK417_recoil",
    "t21_recoil",
    "aa12_recoil",
    "as_recoil_sil_on",
    "as_recoil_sil_off",
    "hekler_recoil",
    "M4Spectre_recoil",
    "mac10_recoil",
    "mp7_recoil",
    "st_recoil_back",
    "M07_recoil",
    "spasrecoil",
    "mg12recoil",
    "mg3recoil",
    "mg4recoil",
    "mg5recoil",
    "mg8recoil",
    "Winchester_recoil",
    "hg_recoil_back",
    "gl_recoil_back",
    "gl_recoil_fwd",
    "be_recoil_back",
    "desert_recoil_back",
    "uzi_recoil_back",
    "uzi_recoil_fwd",
    "mp7_recoil_back",
    "mp7_recoil_fwd",
    "as_recoil_sil_on_back",
    "ak47_recoil_back",
    "ak47_recoil_fwd",
    "he_recoil_back",
    "he_recoil_fwd",
    "t21_recoil_back",
    "t21_recoil_fwd",
    "m16_recoil_back",
    "m16_recoil_fwd",
    "awp_recoil_back",
    "sp_recoil_back",
    "wn_recoil_back",
    "bazooka_recoil",
    "m16_granade_recoil",
    "BeretaRecoil",
    "trzaj_snip",
    "pap_Recoil",
    "m05_Recoil",
    "EZ9_Recoil",
    "PistolRecoil",
};

eng::Object* effect(const std::string& name, eng::Object* parent, bool active) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->setLooping(true);
  ps->setPlayOnAwake(true);
  ps->setRateOverTime(20);
  o->SetActive(active);
  return o;
}

// What the revolvers find in the view: the holder of their latches' hint
// hands where the weapon stands, the single action's "touch to empty the
// chamber" line, and the rain effects they turn aside as their rods work.
void buildRevolverHints(eng::Object* group) {
  eng::Object* holder = eng::CreateObject("EmptObj", group);
  holder->setPosition({0, 0, -1.5f});
  eng::Object* gateHint = eng::CreateObject("touch_to_empty-chamber", group);
  gateHint->setPosition({0, -2.9f, -4});
  eng::Object* line = eng::CreateObject("Line", gateHint);
  line->AddComponent<eng::TextMesh>("Touch the rod to empty the chamber")->setSize(0.35f);
  line->AddComponent<RenderOrder>(5);
  line->SetActive(false);
  auto* shown = gateHint->AddComponent<eng::Animator>();
  auto hidden = std::make_shared<eng::AnimationClip>("HelpHidden", 0.05f);
  hidden->active("Line", {{0, false}});
  auto flash = std::make_shared<eng::AnimationClip>("HelpEmpty", 2.4f);
  flash->active("Line", {{0, true}, {2.4f, false}});
  shown->addState("HelpHidden", hidden);
  shown->addState("HelpEmpty", flash);
  for (const char* name : {"RainGO", "BureRain"})
    eng::CreateObject(name, group)->AddComponent<eng::ParticleSystem>();
}

void buildWorldGroup(eng::Object* group, main_init& view) {
  eng::Object* holder = eng::CreateObject("MasterParent", group);
  holder->setLocalPosition({0, 0, -3});
  holder->AddComponent<shakeRotate>();
  auto* recoil = holder->AddComponent<eng::Animation>();
  for (const char* name : kRecoilClips) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 0.25f);
    clip->rotation("", {{0, {0, 0, 0}}, {0.06f, {0, 0, 3}}, {0.25f, {0, 0, 0}}});
    recoil->addClip(clip);
  }
  view.MasterParent = holder;
  view.MasterParentDrag = eng::CreateObject("MasterParent_drag", group);
  view.MParentDrag = eng::CreateObject("MParentDrag", group);

  eng::Object* sparks = effect("efekti3", group, true);
  effect("efekti3_glow", sparks, true);
  effect("efekti3_smoke", sparks, true);
  view.efekti3 = sparks;
  for (const char* name : {"MediaEffect_Sparks", "MediaEffect_Smoke", "MediaEffect_Rain"}) {
    eng::Object* media = effect(name, group, false);
    media->AddComponent<particleSize>();
    view.Particle_Media_Effect.emplace_back(media);
  }

  // The light, turned to its yaw each time the view opens.
  eng::Object* rig = eng::CreateObject("LightRig", group);
  rig->AddComponent<okreniSvetlo>();
  eng::CreateObject("SvetloRev", rig);
  // Clouds drifting behind the weapon.
  eng::Object* clouds = eng::CreateObject("Clouds", group);
  clouds->setPosition({0, 3, 8});
  auto* sky = clouds->AddComponent<eng::MeshRenderer>(glm::vec3(20, 4, 0.1f));
  sky->setMaterial(eng::Material("clouds", {0.8f, 0.85f, 0.9f, 0.15f}));
  sky->setPlaceholderColor({0.8f, 0.85f, 0.9f, 0.15f});
  auto* drift = clouds->AddComponent<ScrollUV>();
  drift->uvAnimationRate = {0.02f, 0};
  // The camera background: the phone's camera on a plane behind everything.
  eng::Object* plane = eng::CreateObject("CameraBackground", group);
  plane->setPosition({0, 0, 12});
  auto* feed = plane->AddComponent<eng::MeshRenderer>(glm::vec3(10, 10, 0.01f));
  feed->setMaterial(eng::Material("camera feed"));
  feed->setSortingOrder(-50);
  feed->setEnabled(false);
  plane->AddComponent<DeviceCamera>();

  buildRevolverHints(group);

  // Only the single-action revolver asks for the tips: its trigger fires
  // nothing until the hammer is cocked.
  eng::Object* tips = eng::CreateObject("Tips", group);
  tips->setPosition({0, -3.6f, -4});
  tips->AddComponent<eng::TextMesh>("Cock the hammer, then pull the trigger")->setSize(0.4f);
  tips->AddComponent<RenderOrder>(5);
  tips->SetActive(false);
  view.Tips = tips;
}

// What each tool button works, written on it in place of its icon.
constexpr const char* kToolCaptions[9] = {"FIRE", "SLIDE",    "SAFETY", "MAG",  "ROUND",
                                          "MOON", "SILENCER", "GRIP",   "STOCK"};

eng::Object* buildToolBar(eng::Object* ui) {
  // The bar is laid out in half-size units and shown at twice that size, so
  // the column of buttons 43 units apart fills the screen's left edge.
  eng::Object* bar = ui::panel("panel_gun_menu", ui, {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  bar->GetComponent<eng::Image>()->raycastTarget = false;
  auto* barRect = bar->GetComponent<eng::RectTransform>();
  barRect->setAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
  barRect->setSizeDelta({0, 0});
  bar->setLocalScale({2, 2, 1});
  auto* fade = bar->AddComponent<main_panel_gun_menu>();
  ui::label("txt_gun_name", bar, {0, 240}, {450, 30}, "", 20);
  for (int k = 1; k <= 9; ++k) {
    eng::Object* b =
        ui::panel("btn_gun_meny_" + std::to_string(k), bar, {0, 0}, {40, 40}, eng::Color(1, 1, 1, 1));
    auto* rect = b->GetComponent<eng::RectTransform>();
    rect->setAnchors({0, 1}, {0, 1});
    rect->setAnchoredPosition({35, -100.f - 43.f * static_cast<float>(k - 1)});
    ui::label("Caption", b, {0, 0}, {40, 40}, kToolCaptions[k - 1], 7)->raycastTarget = false;
    b->AddComponent<_toolScript_ButtonsReflection>();
    b->AddComponent<PointerDownBinding>()->onDown.bind(fade, "SET_cekaj_smanji_alpha");
  }
  return bar;
}

// The right edge's column, top down: back, the house games, settings, zoom,
// the skins button and under it the skin buttons; each `fromTop` below the
// top edge, in the same column.
constexpr float kColumnInset = 100;
constexpr glm::vec2 kColumnButton{150, 80};

eng::Button* columnButton(eng::Object* ui, const std::string& name, float fromTop, eng::Color color,
                          const std::string& caption) {
  auto* b = ui::pin(ui::button(name, ui, {}, kColumnButton, color, caption), ui::edge::topRight,
                    {-kColumnInset, -fromTop});
  ui::keyed(b);
  return b;
}

void buildSkinBar(eng::Object* ui, main_init& view) {
  // The bar and its holder have no picture of their own: only the skin
  // buttons shown show.
  eng::Object* bar = ui::pin(ui::panel("SkinBar", ui, {}, {170, 320}, eng::Color(0, 0, 0, 0)),
                             ui::edge::topRight, {-kColumnInset, -690});
  bar->GetComponent<eng::Image>()->raycastTarget = false;
  eng::Object* holder = ui::panel("MatButtonsHolder", bar, {0, 0}, {170, 320}, eng::Color(0, 0, 0, 0));
  holder->GetComponent<eng::Image>()->raycastTarget = false;
  const std::array<const char*, 3> ops{"SwitchChangePart1Mat", "SwitchChangePart2Mat",
                                       "SwitchChangePart3Mat"};
  for (size_t g = 0; g < ops.size(); ++g) {
    auto* b =
        ui::button("btn_skin_" + std::to_string(g + 1), holder, {0, 100.f - 100.f * static_cast<float>(g)},
                   kColumnButton, ui::palette::toggle, "SKIN " + std::to_string(g + 1));
    b->onClick.bind(&view, ops[g]);
    b->object()->SetActive(false);
    view.SwapMatButtons[g] = b->object();
  }
  view.MatButtonsHolder = holder;
  auto* toggle = columnButton(ui, "btn_skins", 470, ui::palette::button, "SKINS");
  toggle->onClick.bind(&view, "TurnMatButtonsOnOff");
  auto* anim = toggle->object()->AddComponent<eng::Animator>();
  anim->addState("SkinBtnAnim");
  anim->addState("SkinBtnAnimREV");
  view.MaterialButtonsAnimator = anim;
}

eng::Object* closablePanel(const std::string& name, eng::Object* ui, const std::string& caption) {
  eng::Object* panel = ui::sheet(name, ui, ui::palette::sheet);
  ui::sheetTitle(panel, caption);
  ui::closeButton("btn_close", panel)->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  panel->SetActive(false);
  return panel;
}

eng::Object* buildUiGroup(main_init& view, start_init& menu, DeviceCamera& background) {
  eng::Object* ui = ui::canvas("InitMenuMain", 10);
  buildToolBar(ui);
  ui::pin(ui::label("txt_bullets_num", ui, {}, {240, 60}, "", 36), ui::edge::topLeft, {160, -70});
  columnButton(ui, "btn_back", 70, ui::palette::close, "BACK")->onClick.bind(&view, "BackKey");
  auto* house = columnButton(ui, "btn_house", 170, ui::palette::button, "GAMES");
  auto* zoom = columnButton(ui, "btn_zoom", 370, ui::palette::button, "ZOOM");
  auto* steps = zoom->object()->AddComponent<btn_Zoom>();
  steps->Z0 = eng::makeSolidSprite("zoom_0", {0.8f, 0.8f}, {0.3f, 0.5f, 0.8f, 1});
  steps->Z1 = eng::makeSolidSprite("zoom_1", {0.8f, 0.8f}, {0.4f, 0.6f, 0.9f, 1});
  steps->Z2 = eng::makeSolidSprite("zoom_2", {0.8f, 0.8f}, {0.5f, 0.7f, 1.0f, 1});
  zoom->onClick.bind(steps, "klik_zoom");
  auto* tipsToggle = ui::pin(ui::toggle("ShowTips", ui, {}, "TIPS", false), ui::edge::bottomLeft, {200, 70});
  ui::keyed(tipsToggle);
  tipsToggle->onValueChanged.bind(tipsToggle->object()->AddComponent<showTips>(), "tipsOffOn");
  const std::array<std::tuple<const char*, const char*, const char*>, 3> cameraButtons{
      {{"btn_camera_front", "turnOnFrontCamera", "FRONT CAMERA"},
       {"btn_camera_rear", "turnOnRearCamera", "REAR CAMERA"},
       {"btn_camera_off", "turnOFF", "NO CAMERA"}}};
  for (size_t i = 0; i < cameraButtons.size(); ++i) {
    auto [name, op, caption] = cameraButtons[i];
    // Along the bottom edge: the left edge is the tool buttons' column.
    auto* b = ui::pin(ui::button(name, ui, {}, {200, 70}, ui::palette::toggle, caption), ui::edge::bottom,
                      {-220 + 220 * static_cast<float>(i), 70});
    ui::keyed(b);
    b->onClick.bind(&background, op);
  }
  buildSkinBar(ui, view);

  auto* settingsButton = columnButton(ui, "btn_settings", 270, ui::palette::button, "SETTINGS");
  // The panels come last, so that each covers the whole view.
  eng::Object* settings = buildSettingsPanel("PanelSettingsGun", ui, &menu, &menu.check2);
  view.PanelSettings = settings;
  settingsButton->onClick.bind(ui->AddComponent<PanelSwitch>(settings), "Show");
  view.PanelMediaMenu = closablePanel("PanelMediaMenuGun", ui, "MEDIA");
  eng::Object* zombie = closablePanel("ZombiePanelGun", ui, "MORE GAMES");
  auto* hide = ui::button("btn_hide_native", zombie, {0, -330}, {300, 80}, ui::palette::button, "CLOSE AD");
  ui::keyed(hide);
  hide->onClick.bind(&view, "HideIntersNative");
  view.ZombiePanel = zombie;
  buildIconScroller(zombie, {0, 40});
  house->onClick.bind(house->object()->AddComponent<PanelSwitch>(zombie), "Show");
  house->onClick.bind(&view, "ClickZombiFun3");
  // Last, so over everything: clear, taking every tap until the weapon is shown.
  eng::Object* cover = ui::panel("GunViewCover", ui, {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  auto* whole = cover->GetComponent<eng::RectTransform>();
  whole->setAnchors({0, 0}, {1, 1});
  whole->setSizeDelta({0, 0});
  view.Cover = cover;
  return ui;
}

std::vector<std::shared_ptr<eng::Texture>> skinTextures() {
  std::vector<std::shared_ptr<eng::Texture>> out;
  // Each tints the part it covers: light tints, so a skin reads as its
  // colour over the part's own.
  const std::array<std::pair<const char*, eng::Color>, 4> looks{{{"skin_plain", {1, 1, 1, 1}},
                                                                 {"skin_woodland", {0.6f, 0.85f, 0.5f, 1}},
                                                                 {"skin_desert", {1.f, 0.9f, 0.65f, 1}},
                                                                 {"skin_gold", {1.f, 0.85f, 0.35f, 1}}}};
  for (const auto& [name, tint] : looks) {
    auto t = std::make_shared<eng::Texture>();
    t->name = name;
    t->tint = tint;
    out.push_back(t);
  }
  return out;
}

}  // namespace

main_init* buildGunView(eng::Object* init1, eng::Object* initMenu, start_init& menu) {
  eng::Object* world = eng::CreateObject("InitMain");
  auto* view = eng::CreateObject("_init", world)->AddComponent<main_init>();
  view->Init1 = init1;
  view->InitMenu = initMenu;
  for (int row = 0; row < catalogue::kRows; ++row) view->oruzja.push_back(weapons::templatePath(row));
  auto& audio = eng::E().need<eng::AudioModule>();
  for (const char* loop :
       {"Ambience_Birds", "Ambience_Wind", "Ambience_Rain", "Ambience_City", "Ambience_Night"})
    view->Sound_Effects.push_back(audio.clip(loop));
  view->textures = skinTextures();

  buildWorldGroup(world, *view);
  auto& background = world->findChild("CameraBackground")->RequireComponent<DeviceCamera>();
  eng::Object* ui = buildUiGroup(*view, menu, background);
  view->InitMain = world;
  view->InitMenuMain = ui;
  world->SetActive(false);
  ui->SetActive(false);
  return view;
}

}  // namespace content
