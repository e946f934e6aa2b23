// The reward calendar (one weapon a day for seven days, a day being due 24
// hours after the last grant) and the locked-weapons panel of positions 23
// to 27.
#include <algorithm>

#include "engine/animator.h"
#include "services/ads.h"
#include "services/native_ad_control.h"
#include "shell/minigame_scene_script.h"
#include "shell/object_switch.h"
#include "shell/panel_main_menu2.h"
#include "shell/start_init.h"
#include "shell/text_manager.h"

namespace {

constexpr int kDays = 7;
// Positions 23 to 27 map to the five indices 0 to 4, so this range has to match the size of
// lockedWeaponsGO.
constexpr int kFirstLocked = 23;
constexpr int kLastLocked = 27;

// A null object or one without an Animator is passed over, so callers can hand in the result of
// slotChild or get() unchecked.
void playState(eng::Object* o, const char* state) {
  if (!o) return;
  if (auto* anim = o->GetComponent<eng::Animator>()) anim->play(state);
}
void colour(const eng::Ref<eng::Object>& o, eng::Color c) {
  if (eng::Object* x = o.get())
    if (auto* image = x->GetComponent<eng::Image>()) image->color = c;
}
// The lock serves only as the way to its parent, whose children are then picked by number; a
// missing lock or parent gives null.
eng::Object* slotChild(const eng::Ref<eng::Object>& lock, size_t i) {
  eng::Object* slot = lock ? lock->parent() : nullptr;
  return slot ? slot->child(i) : nullptr;
}
// The days granted as stored, kept to 0..7.
int grantedDays() { return std::clamp(eng::Prefs().getInt("redniDan", 0), 0, kDays); }

}  // namespace

eng::DateTime start_init::lastGrant() {
  std::string text = eng::Prefs().getString("LastPlayDate", "");
  if (text.empty()) return eng::DateTime();
  // The text is what dayCheck stores from eng::Now().text(), so parse has to keep accepting that
  // form, or the stored date no longer holds back the next grant.
  if (auto t = eng::DateTime::parse(text)) return *t;
  eng::Log::warning("Stored LastPlayDate \"" + text + "\" is not a date; the next day is due");
  return eng::DateTime();
}

int64_t start_init::wholeDaysSinceLastGrant() { return eng::wholeDaysBetween(lastGrant(), eng::Now()); }

// Grants one day at most per call, however long the gap: with 2 days stored and 50 hours gone by,
// days is 2 but d becomes 3. The grant is stored first, then the panel is redrawn from it.
void start_init::dayCheck() {
  auto& prefs = eng::Prefs();
  int64_t days = wholeDaysSinceLastGrant();
  daysLeft = prefs.getInt("daysLeft", 7);
  // Nothing is due yet, so the menu comes up instead of the calendar. Writing daysLeft back also
  // stores the default 7 when the key was absent.
  if (days == 0) {
    setActive(Panel_main_menu1, true);
    setActive(DailyPanel, false);
    prefs.setInt("daysLeft", daysLeft);
    prefs.save();
    return;
  }
  int d = prefs.getInt("redniDan", 0);
  // The raw count is tested here, not the clamped one. A stored 7 means every day has been given,
  // and leaving now keeps d within 1..7 after the increment, so the index d - 1 stays inside the
  // arrays.
  if (d > kDays - 1 || d < 0) return;
  ++d;
  prefs.setInt("redniDan", d);
  prefs.save();
  --daysLeft;
  prefs.setInt("daysLeft", daysLeft);
  prefs.save();
  Ads::FlurryStackedEvent("rewarded weapon ", std::to_string(d));
  prefs.setString("LastPlayDate", eng::Now().text());
  setActive(DailyPanel, true);
  // Reward keys and arrays count from zero: day 3 gives k = 2, the key "reward2" and the marker
  // position pozicije[2].
  size_t k = static_cast<size_t>(d - 1);
  prefs.setInt("reward" + std::to_string(k), 1);
  prefs.save();  // the grant's keys are kept together

  posX = pozicije[k];
  DailyPanel.require("DailyPanel").child(0)->child(0)->setLocalPosition({posX, -205, 0});
  for (size_t i = 0; i < static_cast<size_t>(d); ++i) {
    playState(slotChild(locksGOS[i], 0), "dailyWeaponIdle");
    colour(claimBtns[i], whiteC);
    setActive(locksGOS[i], false);
    // The labels run one behind the locks: with d = 3, passes 1 and 2 set labels 0 and 1 to "Use",
    // while the label of the day just granted keeps its text.
    if (i >= 1) {
      if (eng::Text* label = dailyText[i - 1].get()) label->text = TextManager::GetText("Use");
      colour(claimBtns[k], whiteC);
    }
    if (days != 1 || i >= 1) playState(claimBtns[k].get(), "claimBtnAnim");
    if (days != 1 && i >= 1) playState(slotChild(locksGOS[i], 2), "claimBtnAnim");
  }
  dayOutOfSeven = d;
  // explosion takes the day from the store, not from dayOutOfSeven, so redniDan must be written
  // before it fires.
  Invoke(kExplosion, 0.5);
}

void start_init::explosion() {
  int d = grantedDays();
  // With no day granted, d - 1 cast to size_t would be a huge index.
  if (d < 1) return;
  if (eng::Text* label = dailyText[static_cast<size_t>(d - 1)].get())
    if (eng::Object* burst = label->gameObject().child(0)) burst->SetActive(true);
  oneShot(explSound);
}

// Redraws the calendar from the stored count without granting anything. Unlike dayCheck, it also
// turns the label of the latest day to "Use".
void start_init::checkPosOpen() {
  int d = grantedDays();
  poz = Panel_Main_Menu2::pozicija = d;
  for (size_t i = 0; i < static_cast<size_t>(d); ++i) {
    playState(slotChild(locksGOS[i], 0), "dailyWeaponIdle");
    playState(claimBtns[static_cast<size_t>(d - 1)].get(), "claimBtnAnimIdle");
    colour(claimBtns[i], whiteC);
    setActive(locksGOS[i], false);
    if (eng::Text* label = dailyText[i].get()) label->text = TextManager::GetText("Use");
  }
  // With no day granted yet there is no marker to place: all seven stay locked.
  if (d > 0) {
    posX = pozicije[static_cast<size_t>(d - 1)];
    DailyPanel.require("DailyPanel").child(0)->child(0)->setLocalPosition({posX, -205, 0});
  }
  Ads::FlurryStackedEvent("rewarded btn click ", std::to_string(d));
}

// A missing anchor throws before anything is created, which also ends the calling method, so what
// a caller does after this call depends on the anchor being there.
void start_init::burstAt(eng::Object* anchors, int index) {
  eng::Object* anchor = anchors ? anchors->child(static_cast<size_t>(index)) : nullptr;
  if (!anchor) throw eng::MissingReference("no burst anchor " + std::to_string(index));
  eng::Object* burst = eng::E().instantiateUnder("Circle_Emitter_REW", anchor);
  if (!burst) return;
  burst->setLocalPosition({0, 0, 0});
  burst->SetActive(true);
  go = burst;
  // The burst is removed after one second, so go is of use only until then.
  eng::Destroy(burst, 1);
}

void start_init::checkPosition(int day) {
  if (day < 1 || day > kDays) return;
  // Child 4 of the holder is skipped: days 1 to 3 use children 1 to 3, and days 4 to 7 use
  // children 5 to 8.
  locEmitter = day + (day > 3 ? 1 : 0);
  poz = day - 1;
  burstAt(holdGO.get(), locEmitter);
  Panel_Main_Menu2::pozicija = poz;
  oneShot(emitterSound);
  // claimFunction takes no argument; poz carries the picked day across the one-second wait.
  Invoke(kClaim, 1);
}

// The shared end of both claims. It passes poz on to the carousel, and through HideDailyNativeAd
// it also schedules the video, so the callers don't do that themselves.
void start_init::sendToCarousel(double spriteDelay, bool locked) {
  setActive(Panel_main_menu1, true);
  Panel_Main_Menu2::pozicija = poz;
  Panel_Main_Menu2& carousel = Panel_Main_Menu2::Instance.require("the weapon carousel");
  carousel.sakri_Menu1();
  if (!locked) setActive(carousel.freeOffersButton, false);
  StartRoutine(SetSpriteLater(spriteDelay, locked));
  HideDailyNativeAd();
}

eng::Routine start_init::SetSpriteLater(double seconds, bool locked) {
  co_await eng::Seconds(seconds);
  eng::Log::info("Prodje liiiii!!!!");
  // The carousel is looked up again after the wait instead of being held across it, since the
  // instance may have changed meanwhile.
  Panel_Main_Menu2& carousel = Panel_Main_Menu2::Instance.require("the weapon carousel");
  if (locked)
    carousel.setLockedWeapon();
  else
    carousel.setRewardWeapon();
}

void start_init::claimFunction() {
  setActive(PanelMenu2, true);
  setActive(Panel_main_menu1, true);
  // The panel is switched off directly, because going through CloseDailyPanel would play the click
  // and schedule the video a second time.
  setActive(DailyPanel, false);
  playShort();
  sendToCarousel(0.3, false);
}

void start_init::CloseDailyPanel() {
  // A repeated close finds the panel inactive and stops here, so the sound, the video and the
  // mini-games check follow only a real closing.
  if (!DailyPanel || !DailyPanel->activeInHierarchy()) return;
  DailyPanel->SetActive(false);
  dailyPanelClosed();
}

void start_init::dailyPanelClosed() {
  setActive(Panel_main_menu1, true);
  playShort();
  NativeADControl::HideDailyPanelNativeAD();
  Invoke(kPlayVideo, 1.3);
  if (MiniGameSceneScript* games = MiniGameSceneScript::Instance.get()) games->checkForminiGames();
}

void start_init::HideDailyNativeAd() {
  NativeADControl::HideDailyPanelNativeAD();
  Invoke(kPlayVideo, 1.3);
}

void start_init::OpenLockedWeaponsPanel(std::string) {
  auto& prefs = eng::Prefs();
  for (int p = kFirstLocked; p <= kLastLocked; ++p) {
    int i = p - kFirstLocked;
    auto at = std::find(lockedWeaponsList.begin(), lockedWeaponsList.end(), i);
    bool unlocked = prefs.getInt("weaponUnlocked" + std::to_string(p), 0) == 1;
    // The list holds indices, not positions: unlocking position 25 removes index 2. The two tests
    // exclude each other, so the iterator is not used again once erase has invalidated it.
    if (unlocked && at != lockedWeaponsList.end()) lockedWeaponsList.erase(at);
    if (!unlocked && at == lockedWeaponsList.end()) lockedWeaponsList.push_back(i);
    setActive(lockedWeaponsGO[static_cast<size_t>(i)], !unlocked);
  }
  StillLockedWeapons = static_cast<int>(lockedWeaponsList.size());
  prefs.setInt("StillLockedWeapons", StillLockedWeapons);
  prefs.save();
  // The panel opens only if something is still locked, but the other panels below are hidden
  // either way.
  if (StillLockedWeapons > 0) setActive(NotifUnlockPanel, true);
  for (auto* panel : {&PanelINFO, &freeOffers, &rateMenu, &PanelEXIT}) setActive(*panel, false);
  if (DailyPanel && DailyPanel->activeInHierarchy()) {
    setActive(Panel_main_menu1, true);
    DailyPanel->SetActive(false);
  }
  if (MiniGameSceneScript* games = MiniGameSceneScript::Instance.get()) setActive(games->MiniGames1, false);
}

void start_init::checkPositionLocked(int position) {
  if (position < kFirstLocked || position > kLastLocked) return;
  // One pick at a time: a second would take the place of the first before it is unlocked.
  if (IsInvoking("claimFunctionLocked")) return;
  poz = Panel_Main_Menu2::pozicija = position;
  // Scheduled ahead of the burst, so the claim stays pending even if burstAt throws.
  Invoke(kClaimLocked, 1);
  // Positions 23 to 27 use children 1 to 5 of the holder.
  burstAt(CircleEmitterHoldGO.get(), position - 22);
  oneShot(emitterSound);
}

void start_init::claimFunctionLocked() {
  setActive(PanelMenu2, true);
  setActive(Panel_main_menu1, true);
  setActive(NotifUnlockPanel, false);
  playShort();
  sendToCarousel(0.2, true);
}
