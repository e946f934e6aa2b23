// The reward calendar "DailyPanel": a track with the day marker, seven day
// slots (picture, lock cover, glow, claim button, label with its burst) and
// the burst anchors; and the locked-weapons panel "NotifUnlockPanel".
#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "shell/start_init.h"
#include "shell/weapon_catalogue.h"

namespace content {

namespace {

eng::Animator* withStates(eng::Object* o, std::initializer_list<const char*> states) {
  auto* anim = o->AddComponent<eng::Animator>();
  for (const char* s : states) anim->addState(s);
  return anim;
}

// Anchors for bursts, in a row across the panel.
eng::Object* anchors(const std::string& name, eng::Object* panel, int count, float y) {
  eng::Object* holder = ui::panel(name, panel, {0, y}, {1400, 10}, eng::Color(0, 0, 0, 0));
  holder->GetComponent<eng::Image>()->raycastTarget = false;
  for (int i = 0; i < count; ++i)
    ui::panel("Anchor" + std::to_string(i), holder,
              {-700 + 1400.f * static_cast<float>(i) / static_cast<float>(count - 1), 0}, {10, 10},
              eng::Color(0, 0, 0, 0))
        ->GetComponent<eng::Image>()
        ->raycastTarget = false;
  return holder;
}

void buildDailyPanel(eng::Object* ui, start_init& menu) {
  eng::Object* daily = ui::sheet("DailyPanel", ui, ui::palette::sheet);
  // The day marker stands above the day slots, drawn after them: its track
  // is the panel's first child and draws nothing.
  eng::Object* track = ui::panel("DayTrack", daily, {0, 530}, {1300, 12}, eng::Color(0, 0, 0, 0));
  track->GetComponent<eng::Image>()->raycastTarget = false;
  // A diamond pointing down at today's slot.
  ui::panel("DayMarker", track, {-540, -205}, {44, 44}, ui::palette::mark)->setLocalEulerAngles({0, 0, 45});
  ui::sheetTitle(daily, "DAILY REWARDS");
  ui::closeButton("btn_close", daily)->onClick.bind(&menu, "CloseDailyPanel");
  for (size_t i = 0; i < 7; ++i) {
    float x = -540.f + 180.f * static_cast<float>(i);
    menu.pozicije[i] = x;
    eng::Object* slot =
        ui::panel("Day" + std::to_string(i + 1), daily, {x, 140}, {160, 300}, ui::palette::toggle);
    // The day's weapon: the first-run order keeps positions 0 to 6 on rows 0 to 6.
    eng::Object* picture = ui::panel("Picture", slot, {0, 60}, {140, 140}, eng::Color(1, 1, 1, 1));
    auto* image = picture->GetComponent<eng::Image>();
    image->sprite = eng::Res().load<eng::Sprite>("scene_menu/Oruzja/" + std::to_string(i));
    image->preserveAspect = true;
    withStates(picture, {"dailyWeaponIdle"});
    auto* claim = ui::button("Claim", slot, {0, -70}, {140, 60}, {0.4f, 0.4f, 0.4f, 1}, "CLAIM");
    withStates(ui::panel("Glow", slot, {0, 60}, {150, 150}, {1, 1, 0.6f, 0.2f}), {"claimBtnAnim"})
        ->gameObject()
        .GetComponent<eng::Image>()
        ->raycastTarget = false;
    ui::keyed(claim);
    claim->onClick.bind(&menu, "checkPosition", static_cast<int>(i + 1));
    // Dark lettering: a claimable day's button turns white.
    claim->object()->findChild("Text")->GetComponent<eng::Text>()->color = ui::palette::darkText;
    withStates(claim->object(), {"claimBtnAnim", "claimBtnAnimIdle"});
    menu.claimBtns[i] = claim->object();
    eng::Text* label = ui::label("Label", slot, {0, -125}, {150, 40}, "DAY " + std::to_string(i + 1), 22);
    eng::Object* burst = eng::CreateObject("Burst", label->object());
    burst->AddComponent<eng::ParticleSystem>()->setPlayOnAwake(true);
    burst->SetActive(false);
    menu.dailyText[i] = label;
    // The lock of a day not granted yet covers its picture and its claim
    // button, drawn over them and taking their touches.
    menu.locksGOS[i] = ui::panel("Lock", slot, {0, 15}, {150, 240}, {0, 0, 0, 0.75f});
  }
  menu.whiteC = eng::Color(1, 1, 1, 1);
  menu.holdGO = anchors("DailyBursts", daily, 9, 180);
  buildNativeCard("DailyPanelAd", daily, {0, -290}, NativeCardPlace::Daily);
  daily->SetActive(false);
  menu.DailyPanel = daily;
}

void buildLockedWeaponsPanel(eng::Object* ui, start_init& menu) {
  eng::Object* panel = ui::sheet("NotifUnlockPanel", ui, ui::palette::sheet);
  ui::sheetTitle(panel, "WEAPONS TO UNLOCK");
  ui::closeButton("btn_close", panel)->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  // Each entry is captioned with the title of its weapon: the carousel
  // keeps positions 23 to 27 on rows 23 to 27.
  for (int p = 23; p <= 27; ++p) {
    auto* entry =
        ui::button("Locked" + std::to_string(p), panel, {-560 + 280 * static_cast<float>(p - 23), 0},
                   {240, 240}, ui::palette::button, std::string(catalogue::titleKey(p)));
    ui::keyed(entry);
    entry->onClick.bind(&menu, "checkPositionLocked", p);
    menu.lockedWeaponsGO[static_cast<size_t>(p - 23)] = entry->object();
  }
  menu.CircleEmitterHoldGO = anchors("LockedBursts", panel, 6, -160);
  panel->SetActive(false);
  menu.NotifUnlockPanel = panel;
}

}  // namespace

void buildCalendar(eng::Object* ui, start_init& menu) {
  buildDailyPanel(ui, menu);
  buildLockedWeaponsPanel(ui, menu);
}

}  // namespace content
