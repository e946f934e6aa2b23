/*
 * Runs the weapon carousel of the menu together with its locks, names, offers and rating prompt.
 * pozicija is the place in the carousel, and pozicija_vr is the catalogue row derived from it; a
 * step changes the first, and refresh derives the second before picture, title and name are
 * redrawn. A press on the weapon waits for _swipe to measure the touch, then either steps or opens
 * the weapon. Locks are kept in the stored settings by carousel position, so an unlock must be
 * written before the weapon can be chosen.
 */
#include "shell/panel_main_menu2.h"
#include "shell/object_switch.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "services/ads.h"
#include "services/host_names.h"
#include "services/native_ad_control.h"
#include "shell/game_mode_selection.h"
#include "shell/save_load_global_settings.h"
#include "shell/start_init.h"
#include "shell/text_manager.h"
#include "shell/weapon_catalogue.h"

namespace {

// Positions 0 to 6 are the daily rewards, 7 to 22 are open from the start, and 23 to 27 need an
// unlock.
constexpr int kLast = 27;
constexpr int kLastReward = 6;
constexpr int kFirstLocked = 23;
constexpr float kSwipe = 100;
constexpr const char* kNoName = "ADD GUN NAME";

void hidden(eng::Object* o, bool on) {
  if (!o) return;
  if (auto* anim = o->GetComponent<eng::Animator>()) anim->setBool("isHidden", on);
}
// Names are stored by catalogue row, while the unlock flags are stored by carousel position; the
// two numbers must not be mixed up.
std::string nameKey() { return "VirPozAr" + std::to_string(Panel_Main_Menu2::pozicija_vr); }
std::string displayName() { return std::string(catalogue::displayName(Panel_Main_Menu2::pozicija_vr)); }
void flurrySingle(const std::string& text) {
  if (!eng::IsEditor()) eng::HostBridge::call(host_method::callFlurry_single, text);
}

}  // namespace

eng::OpTable Panel_Main_Menu2::MakeOps() {
  return {{"nextWPN", &Panel_Main_Menu2::nextWPN},
          {"prevWPN", &Panel_Main_Menu2::prevWPN},
          {"btn_Oruzje", &Panel_Main_Menu2::btn_Oruzje},
          {"IzmeniImena", &Panel_Main_Menu2::IzmeniImena},
          {"ShowOffers", &Panel_Main_Menu2::ShowOffers},
          {"ShowVideoAd", &Panel_Main_Menu2::ShowVideoAd},
          {"PrikaziRewardVideo", &Panel_Main_Menu2::PrikaziRewardVideo},
          {"UnlockUsingCoupon", &Panel_Main_Menu2::UnlockUsingCoupon},
          {"LikeUs", &Panel_Main_Menu2::LikeUs},
          {"share_Adroid", &Panel_Main_Menu2::share_Adroid},
          {"Rate", &Panel_Main_Menu2::Rate},
          {"RateLater", &Panel_Main_Menu2::RateLater},
          {"DontRate", &Panel_Main_Menu2::DontRate},
          {"setRewardWeapon", &Panel_Main_Menu2::setRewardWeapon},
          {"setLockedWeapon", &Panel_Main_Menu2::setLockedWeapon},
          {kUnlock, &Panel_Main_Menu2::Unlock},
          {"sakri_Menu1", &Panel_Main_Menu2::sakri_Menu1},
          {kShowFirstMenu, &Panel_Main_Menu2::prikazi_Menu1},
          {kHide, &Panel_Main_Menu2::sakri_Menu2},
          {"IzAS_statusRewardVideo", &Panel_Main_Menu2::IzAS_statusRewardVideo}};
}

eng::OpUses Panel_Main_Menu2::MakeUses() { return {.messages = {{"_init_menu", start_init::kDestroyIkon}}}; }

// The two ranges test differently: a reward is open with any stored value but 0, a weapon from 23
// on only with exactly 1. Positions between them, such as 10, are not locked.
bool Panel_Main_Menu2::stillLocked(int position) {
  auto& prefs = eng::Prefs();
  if (position >= 0 && position <= kLastReward)
    return prefs.getInt("reward" + std::to_string(position), 0) == 0;
  if (position >= kFirstLocked && position <= kLast)
    return prefs.getInt("weaponUnlocked" + std::to_string(position), 0) != 1;
  return false;
}

// ---- creation and enable ----

void Panel_Main_Menu2::Awake() {
  Instance = this;
  auto& prefs = eng::Prefs();
  // The prompt needs a count of at least 3 and sets it back to 0 when shown, so it does not return
  // at the next creation.
  if (prefs.getInt("rated", 0) == 0 && prefs.getInt("dontRate", 0) == 0 &&
      prefs.getInt("totalStarts", 0) > 2) {
    setActive(rateMenu, true);
    prefs.setInt("totalStarts", 0);
  }
}

void Panel_Main_Menu2::OnEnable() {
  hidden(eng::Find("Panel_main-menu1"), true);
  pozicija = eng::Prefs().getInt("menu_pozicija", 0);
  // The stored position is checked before rowAt uses it, and a bad one falls back to the first
  // place.
  if (pozicija < 0 || pozicija > kLast) {
    eng::Log::error("Stored carousel position " + std::to_string(pozicija) +
                    " is outside 0..27; showing position 0");
    pozicija = 0;
  }
  pozicija_vr = catalogue::safeRow(save_load_GlobalSettings::rowAt(pozicija));
  NativeADControl::ShowWeaponMenuNativeAD();
  if (isActive(efekti)) efekti->SetActive(false);
  oruzje = eng::Find("btn_Oruzje");
  if (eng::Object* button = oruzje.get()) {
    if (start_init* menu = start_init::Instance.get())
      if (eng::Object* d = menu->txt_description.get())
        d->RequireComponent<eng::Text>().text = TextManager::GetText(catalogue::titleKey(pozicija_vr));
    // A row without a picture leaves the button's present sprite in place.
    if (static_cast<size_t>(pozicija_vr) < Menu_Oruzja.size())
      button->RequireComponent<eng::Image>().sprite = Menu_Oruzja[static_cast<size_t>(pozicija_vr)];
  }
  // nextWPN and prevWPN use this number to jump over unclaimed rewards, so it has to be loaded
  // before the first step.
  dayOutOfSeven = eng::Prefs().getInt("redniDan", 0);
  StartRoutine("ugasiEfekte1", ugasiEfekte1());
  ReadName();
  NativeADControl::ShowWeaponMenuNativeAD();
  positionFlags(false);
}

void Panel_Main_Menu2::OnDisable() {
  // Left before the gun view was opened: nothing of it stays on over the menu.
  if (!choosing_) return;
  choosing_ = false;
  setActive(InitMenuMain, false);
}

eng::Routine Panel_Main_Menu2::ugasiEfekte1() {
  // The waits add up to checks at about 0.14, 0.34 and 0.56 s, which put the effects out again if
  // something switches them on shortly after the enable.
  for (double wait : {0.14, 0.2, 0.22}) {
    co_await eng::Seconds(wait);
    if (isActive(efekti)) efekti->SetActive(false);
  }
}

// ---- positions ----

void Panel_Main_Menu2::positionFlags(bool steppingBack) {
  setActive(banerCanvas, false);
  setActive(NativeAdObj, false);
  setActive(ImeOruzja, true);
  // Reward positions return early, so the offers button is off there and Panel is left as it is,
  // even when stepping back.
  if (pozicija <= kLastReward) {
    setActive(rewardlocked, stillLocked(pozicija));
    setActive(freeOffersButton, false);
    return;
  }
  setActive(rewardlocked, false);
  setActive(freeOffersButton, pozicija >= kFirstLocked && stillLocked(pozicija));
  if (steppingBack) setActive(Panel, true);
}

// Redraws everything that depends on pozicija. The row comes first because the title, the picture
// and, through nameKey, ReadName all use it.
void Panel_Main_Menu2::refresh() {
  pozicija_vr = catalogue::safeRow(save_load_GlobalSettings::rowAt(pozicija));
  if (start_init* menu = start_init::Instance.get())
    if (eng::Object* d = menu->txt_description.get())
      d->RequireComponent<eng::Text>().text = TextManager::GetText(catalogue::titleKey(pozicija_vr));
  eng::Prefs().setInt("menu_pozicija", pozicija);
  oruzje = eng::Find("btn_Oruzje");
  if (eng::Object* button = oruzje.get(); button && static_cast<size_t>(pozicija_vr) < Menu_Oruzja.size())
    button->RequireComponent<eng::Image>().sprite = Menu_Oruzja[static_cast<size_t>(pozicija_vr)];
  ReadName();
}

void Panel_Main_Menu2::afterStep(bool back) {
  positionFlags(back);
  refresh();
  if (!Ads::IHaveWW) Ads::HaveWW();
}

void Panel_Main_Menu2::nextWPN() {
  if (pozicija >= 0 && pozicija <= kLastReward) {
    // With dayOutOfSeven at 3, positions 0 to 2 are claimed; from 2 the step is 8 - 3 = 5 and
    // lands on 7, past 3 to 6. With 7 the step from 6 is 1. With 0 no position matches, and the
    // rewards are walked one by one.
    preskociRewardZakljucana = 8 - dayOutOfSeven;
    // From the last claimed reward day straight past the unclaimed ones.
    pozicija += pozicija == dayOutOfSeven - 1 ? preskociRewardZakljucana : 1;
  } else {
    pozicija += 1;
  }
  if (pozicija > kLast) pozicija = 0;
  afterStep(false);
}

void Panel_Main_Menu2::prevWPN() {
  // The way back over the same gap: with dayOutOfSeven at 3, position 7 leads to 2. With 0 it
  // gives -1, which the next line wraps to 27, as it does for a step back from 0.
  pozicija = pozicija == kLastReward + 1 ? dayOutOfSeven - 1 : pozicija - 1;
  if (pozicija < 0) pozicija = kLast;
  afterStep(true);
}

void Panel_Main_Menu2::setRewardWeapon() {
  if (pozicija >= 0 && pozicija <= kLastReward) {
    setActive(banerCanvas, false);
    setActive(rewardlocked, stillLocked(pozicija));
    setActive(NativeAdObj, false);
    setActive(ImeOruzja, true);
  }
  refresh();
}

void Panel_Main_Menu2::setLockedWeapon() {
  setActive(NativeAdObj, false);
  setActive(ImeOruzja, true);
  setActive(banerCanvas, false);
  refresh();
  setActive(freeOffersButton, false);
  // For positions 23 to 27 this stores the flag before the routine below asks stillLocked, so the
  // weapon just unlocked can be chosen at once.
  Unlock();
  StartRoutine("IE_btn_Oruzje", IE_btn_Oruzje());
}

// ---- names ----

void Panel_Main_Menu2::ReadName() {
  eng::Object* field = eng::Find("gun_name_rw");
  if (!field) return;
  auto& input = field->RequireComponent<eng::InputField>();
  const std::string noName = TextManager::GetText(kNoName);
  // Without a stored name the field shows the translated prompt, and the comparison below then
  // shows the pencil.
  input.text = eng::Prefs().hasKey(nameKey()) ? eng::Prefs().getString(nameKey(), input.text) : noName;
  if (auto* shown = field->GetComponent<eng::Text>()) shown->text = input.text;
  setActive(EditNamePencil, input.text == noName);
  if (eng::Object* names = NaziviOruzja.get()) {
    // Off and on again, so that the object goes through a fresh enable with the new name already
    // set.
    names->SetActive(false);
    names->SetActive(true);
  }
}

void Panel_Main_Menu2::IzmeniImena(std::string) {
  eng::Object* field = eng::Find("gun_name_rw");
  if (!field) return;
  std::string shown = field->RequireComponent<eng::InputField>().text;
  const std::string noName = TextManager::GetText(kNoName);
  // The stored name is one blank and the name, however often it is edited.
  std::string name = shown.substr(std::min(shown.find_first_not_of(' '), shown.size()));
  // A text of blanks only comes out empty, because the position from find_first_not_of is clamped
  // to the length. It is treated like the prompt text: the key is deleted and ReadName falls back
  // to the prompt.
  if (name.empty() || name == noName)
    eng::Prefs().deleteKey(nameKey());
  else
    eng::Prefs().setString(nameKey(), " " + name);
  setActive(EditNamePencil, shown == noName);
  if (!eng::IsEditor()) eng::HostBridge::call(host_method::callFlurry_2, "GunNames***Name***" + shown);
}

// ---- choosing ----

void Panel_Main_Menu2::btn_Oruzje() { StartRoutine("IE_btn_Oruzje", IE_btn_Oruzje()); }

eng::Routine Panel_Main_Menu2::IE_btn_Oruzje() {
  // Waits until the frame's updates are done, so that _swipe has already handled the end of this
  // touch and length is final.
  co_await eng::EndOfFrame();
  if (choosing_) co_return;  // one choice at a time
  // More than 100 either way is a swipe and only steps the carousel: 150 goes to the next weapon,
  // -150 to the previous one. A length of 40 counts as a tap and goes on to the choice.
  if (_swipe::length < -kSwipe || _swipe::length > kSwipe) {
    if (_swipe::length > 0)
      nextWPN();
    else
      prevWPN();
    co_return;
  }
  if (stillLocked(pozicija)) {
    eng::Log::warning("Carousel position " + std::to_string(pozicija) + " is still locked; not chosen");
    co_return;
  }
  choosing_ = true;
  setActive(InitMenuMain, true);
  eng::SendMessage(Init1.get(), start_init::kDestroyIkon);
  hidden(&gameObject(), false);
  // choosing_ stays set during these frames, so another press is dropped, and OnDisable switches
  // InitMenuMain off again if the panel is disabled meanwhile.
  for (int i = 0; i < 3; ++i) co_await eng::EndOfFrame();
  // Must be cleared before the panel is switched off; otherwise OnDisable would take this for an
  // abandoned choice and switch InitMenuMain off.
  choosing_ = false;
  gameObject().SetActive(false);
  setActive(InitMain, true);
  setActive(Init1, false);
  setActive(InitMenu, false);
  for (auto* o : {&efekti, &efekti2, &raysPart})
    if (isActive(*o)) (*o)->SetActive(false);
  flurrySingle("Oruzje_klik:" + displayName());
}

// ---- offers and unlocks ----

void Panel_Main_Menu2::ShowOffers() {
  setActive(offerShare, false);
  // One flag drives both objects, so either the video offer or its replacement notice is asked
  // for, not both.
  setActive(offerVideo, Ads::IHaveWW);
  setActive(NoVideo, !Ads::IHaveWW);
  if (eng::Prefs().getInt("rated", 0) == 1) setActive(offerRate, false);
  if (eng::Prefs().getInt("liked", 0) == 1) setActive(offerLike, false);
  setActive(offerCouponBuy, false);
}

void Panel_Main_Menu2::ShowVideoAd() {
  GameModeSelection::unlockWeapon = true;
  Ads::ShowVideo("");
  flurrySingle("Reward_Video ");
}

void Panel_Main_Menu2::PrikaziRewardVideo() {
  if (eng::IsEditor()) return;
  eng::HostBridge::call(host_method::ShowRewardVide0, "");
  eng::HostBridge::call(host_method::callFlurry_single, "Reward_Video: " + displayName());
}

void Panel_Main_Menu2::UnlockUsingCoupon() {
  auto& prefs = eng::Prefs();
  // A player with no stored count starts with one coupon: the first use stores 0 and unlocks, and
  // the next shows NoCoupon.
  start_init::Coupon = prefs.getInt("NotifCoupon", 1);
  if (start_init::Coupon < 1) {
    setActive(NoCoupon, true);
    return;
  }
  --start_init::Coupon;
  prefs.setInt("NotifCoupon", start_init::Coupon);
  prefs.save();
  Unlock();
}

void Panel_Main_Menu2::Unlock() {
  eng::Log::info("Unlock Panel_Main");
  auto& prefs = eng::Prefs();
  // Stored by carousel position, the same key that stillLocked and checkUnlockedWeapons read.
  prefs.setInt("weaponUnlocked" + std::to_string(pozicija), 1);
  setActive(freeOffers, false);
  StartRoutine("_UnlockDelay", _UnlockDelay());
  prefs.save();
  kojeOruzje = "OdgledanReward " + displayName();
  flurrySingle(kojeOruzje);
}

eng::Routine Panel_Main_Menu2::_UnlockDelay() {
  eng::Log::info("_UnlockDelay");
  // The offers button stays for another second, then goes off and the locked weapons are counted
  // anew.
  co_await eng::Seconds(1);
  setActive(freeOffersButton, false);
  checkUnlockedWeapons();
}

// Brings lockedWeapons in line with the stored flags. Entries are offsets from position 23: from
// an empty list, with 24 and 26 unlocked, it ends as 0, 2, 4 and the count is 3.
void Panel_Main_Menu2::checkUnlockedWeapons() {
  auto& prefs = eng::Prefs();
  for (int p = kFirstLocked; p <= kLast; ++p) {
    int i = p - kFirstLocked;
    // Searched anew in each round because erase and push_back can invalidate the iterator. The
    // result also keeps an offset from being added twice.
    auto at = std::find(lockedWeapons.begin(), lockedWeapons.end(), i);
    if (prefs.getInt("weaponUnlocked" + std::to_string(p), 0) == 1) {
      eng::Log::info("Weapons Unlocked : " + std::to_string(p));
      if (at != lockedWeapons.end()) lockedWeapons.erase(at);
    } else {
      eng::Log::info("Weapons Still Locked : " + std::to_string(p));
      if (at == lockedWeapons.end()) lockedWeapons.push_back(i);
    }
  }
  start_init::StillLockedWeapons = static_cast<int>(lockedWeapons.size());
  prefs.setInt("StillLockedWeapons", start_init::StillLockedWeapons);
  prefs.save();
  eng::Log::info("!!!   StillLockedWeapons  :  " + std::to_string(start_init::StillLockedWeapons));
}

void Panel_Main_Menu2::LikeUs() {
  eng::E().need<eng::Network>().openUrl(likeUsAddress);
  eng::Prefs().setInt("liked", 1);
  eng::Prefs().save();
}

void Panel_Main_Menu2::share_Adroid() {
  Ads::Share();
  setActive(offerRate, false);
  eng::Prefs().setInt("shared", 1);
  eng::Prefs().save();
}

void Panel_Main_Menu2::Rate() {
  Ads::Rate();
  setActive(offerRate, false);
  setActive(rateMenu, false);
  // With this set, Awake no longer shows the prompt, whatever the count of starts.
  eng::Prefs().setInt("rated", 1);
  eng::Prefs().save();
}

void Panel_Main_Menu2::RateLater() {
  setActive(rateMenu, false);
  // Starting from -2 puts the next prompt two counts further away than the reset to 0 in Awake.
  eng::Prefs().setInt("totalStarts", -2);
}

void Panel_Main_Menu2::DontRate() {
  setActive(rateMenu, false);
  eng::Prefs().setInt("dontRate", 1);
}

// ---- the menu's levels ----

void Panel_Main_Menu2::sakri_Menu1() {
  hidden(eng::Find("Panel_main-menu1"), false);
  NativeADControl::ShowWeaponMenuNativeAD();
}

void Panel_Main_Menu2::prikazi_Menu1() {
  hidden(eng::Find("Panel_main-menu1"), true);
  if (GameModeSelection::advOnStart && isActive(efekti2)) efekti2->SetActive(false);
}

void Panel_Main_Menu2::sakri_Menu2() { StartRoutine("IE_sakri_Menu2", IE_sakri_Menu2()); }

eng::Routine Panel_Main_Menu2::IE_sakri_Menu2() {
  hidden(&gameObject(), false);
  if (isActive(efekti2)) efekti2->SetActive(false);
  // The animator gets a tenth of a second to react to the changed flag before the whole panel goes
  // off.
  co_await eng::Seconds(0.1);
  gameObject().SetActive(false);
}

// ---- _swipe ----

void _swipe::Update() {
  // Without a touch the last length is kept, so IE_btn_Oruzje can still read it after the finger
  // has lifted.
  if (eng::Input::touchCount() == 0) return;
  eng::Pointer t = eng::Input::touch(0);
  glm::vec3 at(t.position.x, 0, t.position.y);
  switch (t.phase) {
    case eng::PointerPhase::Began:
      eng::Log::info("Touch began");
      final = glm::vec3(0);
      // Cleared at each new touch, so that a tap is not taken for the swipe before it.
      length = 0;
      SW = false;
      startpos = at;
      break;
    case eng::PointerPhase::Moved:
      SW = true;
      break;
    // A finger that comes to rest loses its swipe even if it moved before; if it lifts without
    // moving again, length stays 0 and the touch counts as a tap.
    case eng::PointerPhase::Stationary:
    case eng::PointerPhase::Cancelled:
      SW = false;
      break;
    case eng::PointerPhase::Ended:
      eng::Log::info("Touch ended");
      if (!SW) break;
      endpos = at;
      final = endpos - startpos;
      // The size is the straight distance over both axes, and only the sign comes from x: from x
      // 400 to 250 at the same height gives -150, a step back.
      length = glm::length(final) * (startpos.x > endpos.x ? -1.f : 1.f);
      break;
    default:
      break;
  }
}
