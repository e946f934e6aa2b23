// The table of the control sets: one struct a set, named by the set's prefix,
// holding the rows its parts are built from and the classes that are its
// parts (declared in parts.h). What a set does beyond its numbers and names
// is a hook declared here beside its rows and defined in the set's folder.
#pragma once

#include "weapon_sets/rows.h"
#include "weapon_sets/safety.h"
#include "weapon_sets/slide.h"
#include "weapon_sets/trigger.h"

class NoOfBullets;
class hg_clip_button_script;
class hg_lock_script;
class hg_reload_script;
class hg_trigger;
class glock_bullets;
class gl_clip_button_script;
class gl_reload_script;
class gl_triggerscript;
class bereta_bullets;
class be_clip_script;
class be_lock_script;
class be_reload_script;
class be_trigger;
class uzi_bullets;
class uz_clip_button;
class uz_lock;
class uz_reload_script;
class uz_trigger;
class assault_bullets;
class as_clip_button;
class as_lock;
class as_reload_script;
class as_trigger;
class ak47_bullets;
class ak_clip_button;
class ak_lock;
class ak_reload_script;
class ak_trigger;
class hekler_bullets;
class he_clip_button;
class he_lock;
class he_reload_script;
class he_trigger;
class t21_bullets;
class t21_clip_button;
class t21_lock;
class t21_reload_script;
class t21_trigger;
class mp7_bullets;
class mp_clip_script;
class mp_lock;
class mp_reload;
class mp_trigger;
class awp_bullets;
class awp_clip_button;
class awp_reload;
class awp_trigger;
class m16_bullets;
class m16_clip_script;
class m16_lock;
class m16_reload_script;
class m16_trigger;
class de_bullets;
class de_clip_script;
class de_lock_script;
class de_reload_script;
class de_trigger_script;

namespace sets {

inline constexpr Tilt kOut{.angle = 0.5f, .rate = 0.12f};       // the usual removal tilt
inline constexpr Tilt kOutLeft{.angle = -0.5f, .rate = 0.12f};  // the other way

// The handgun (no catalogue title names it; the team gives it row 0).
struct hg {
  using Counter = NoOfBullets;
  using Magazine = hg_clip_button_script;
  using Safety = hg_lock_script;
  using Slide = hg_reload_script;
  using Trigger = hg_trigger;
  static constexpr CounterRow counter{.object = "gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_hg",
                                      .decOp = "dec_bulets_hg",
                                      .incOp = "inc_bulets_hg",
                                      .clearsChamberAt = 9};
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "hg_002_clip",
                                        .removalClip = "hg_clip_down",
                                        .seatingClip = "hg_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.7f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "lock",
                                    .leverByTag = true,
                                    .toFire = "hg_lock_up",
                                    .toSafe = "hg_lock_down"};
  static constexpr SlideRow slide{.object = "hg_002_reload_part"};
  static constexpr TriggerRow trigger{.object = "hg_002_trigger", .tag = "trigger"};
};

// The hammerless pistol without a safety (the team gives it row 4).
struct gl {
  using Counter = glock_bullets;
  using Magazine = gl_clip_button_script;
  using Safety = NoSafety;
  using Slide = gl_reload_script;
  using Trigger = gl_triggerscript;
  static constexpr CounterRow counter{.object = "glock_gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_gl",
                                      .decOp = "dec_bulets_gl",
                                      .incOp = "inc_bulets_gl",
                                      .clearsChamberAt = 9};
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "gl_003_clip",
                                        .removalClip = "gl_clip_off",
                                        .seatingClip = "gl_clip_on",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.6f, 0.1f},
                                        .seatSound = SeatSound::AfterFirstWait};
  static constexpr SlideRow slide{.object = "gl_003_reload_part", .tag = "reload_part_gl"};
  static constexpr TriggerRow trigger{.object = "gl_003_trigger"};
};

struct be {
  using Counter = bereta_bullets;
  using Magazine = be_clip_script;
  using Safety = be_lock_script;
  using Slide = be_reload_script;
  using Trigger = be_trigger;
  static constexpr CounterRow counter{.object = "bereta_gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_be",
                                      .decOp = "dec_bulets_be",
                                      .incOp = "inc_bulets_be",
                                      .clearsChamberAt = 9};
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "be_004_clip_full",
                                        .removalClip = "be_clip_down",
                                        .seatingClip = "be_clip_up",
                                        .removalTilt = {.angle = 0.5f, .rate = 0.14f},
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.6f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  static constexpr SafetyRow safety{
      .kind = SafetyKind::TwoState, .lever = "be_004_lock", .toFire = "be_lock_up", .toSafe = "be_lock_down"};
  static constexpr SlideRow slide{.object = "be_004_reload_part", .tag = "be_reload_part"};
  static constexpr TriggerRow trigger{.object = "be_004_trigger"};
};

struct uz {
  using Counter = uzi_bullets;
  using Magazine = uz_clip_button;
  using Safety = uz_lock;
  using Slide = uz_reload_script;
  using Trigger = uz_trigger;
  static constexpr CounterRow counter{.object = "uzi_gui_bullets",
                                      .capacity = 32,
                                      .setOp = "set_bulets_uzi",
                                      .decOp = "dec_bulets_uzi",
                                      .incOp = "inc_bulets_uzi",
                                      .clearsChamberAt = 32};
  // The Uzi stands a little tilted from its creation on, and its seating
  // only brings it back level.
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "uz_005_clip_full",
                                        .removalClip = "uz_clip_down",
                                        .seatingClip = "uz_clip_up",
                                        .removalTilt = {.angle = -0.4f, .rate = 0.12f},
                                        .firstWait = 0.09,
                                        .seatingTilt = std::nullopt,
                                        .seatSound = SeatSound::AtOnce,
                                        .button = "uz_005_clip_button",
                                        .removalSoundOnButton = true,
                                        .seatSoundOnButton = true,
                                        .creationAngle = -0.4f};
  static constexpr SafetyRow safety{
      .kind = SafetyKind::TwoState, .lever = "uz_005_lock", .toFire = "uz_unlocked", .toSafe = "uz_locked"};
  static constexpr SlideRow slide{.object = "uz_005_reloading_button"};
  static constexpr TriggerRow trigger{.object = "uz_005_trigger"};
};

struct as {
  using Counter = assault_bullets;
  using Magazine = as_clip_button;
  using Safety = as_lock;
  using Slide = as_reload_script;
  using Trigger = as_trigger;
  static constexpr CounterRow counter{.object = "assault_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_ar",
                                      .decOp = "dec_bulets_ar",
                                      .incOp = "inc_bulets_ar",
                                      .clearsChamberAt = 30};
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "as_006_clip_full",
                                        .removalClip = "as_clip_down",
                                        .seatingClip = "as_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.5f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  // First mode single shots, second automatic.
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "as_006_lock",
      .steps = {"as_locked_semi_mode", "as_semi_auto_mode", "as_auto_semi_mode", "as_semi_locked_mode"}};
  static constexpr SlideRow slide{.object = "as_006_reloading_button"};
  static constexpr TriggerRow trigger{.object = "as_006_trigger"};
};

struct ak {
  using Counter = ak47_bullets;
  using Magazine = ak_clip_button;
  using Safety = ak_lock;
  using Slide = ak_reload_script;
  using Trigger = ak_trigger;
  // The increment keeps the assault rifle's name.
  static constexpr CounterRow counter{.object = "ak47_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_ak",
                                      .decOp = "dec_bulets_ak",
                                      .incOp = "inc_bulets_ar",
                                      .clearsChamberAt = 30};
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "AK_007_clip_full",
                                        .removalClip = "ak_clip_down",
                                        .seatingClip = "ak_clip_up",
                                        .removalTilt = kOutLeft,
                                        .firstWait = 0.25,
                                        .seatingTilt = Tilt{1.2f, 0.09f},
                                        .seatSound = SeatSound::AfterFirstWait,
                                        .button = "AK_007_clip_button",
                                        .buttonPullUp = "ak_clip_button_pull_up",
                                        .buttonPullOff = "ak_clip_button_pull_off",
                                        .removalSoundOnButton = true};
  // First mode automatic, second single shots.
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "AK_007_lock",
      .steps = {"ak_mode_locked-auto", "ak_mode_auto-semi", "ak_mode_semi-auto", "ak_mode_auto-locked"}};
  static constexpr SlideRow slide{.object = "AK_007_reload_part"};
  static constexpr TriggerRow trigger{.object = "AK_007_trigger"};
};

struct he {
  using Counter = hekler_bullets;
  using Magazine = he_clip_button;
  using Safety = he_lock;
  using Slide = he_reload_script;
  using Trigger = he_trigger;
  static constexpr CounterRow counter{.object = "hekler_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_he",
                                      .decOp = "dec_bulets_he",
                                      .incOp = "inc_bulets_he",
                                      .clearsChamberAt = 30};
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "he_008_clip_full",
                                        .removalClip = "he_clip_down",
                                        .seatingClip = "he_clip_up",
                                        .removalTilt = kOutLeft,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{1.4f, 0.09f},
                                        .seatSound = SeatSound::AtOnce,
                                        .button = "he_008_clip_button",
                                        .buttonPullUp = "he_clip_button_pull_up",
                                        .buttonPullOff = "he_clip_button_pull_off",
                                        .removalSoundOnButton = true,
                                        .seatSoundOnButton = true};
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "he_008_lock",
      .steps = {"he_mode_locked-semi", "he_mode_semi-auto", "he_mode_auto-semi", "he_mode_semi-locked"}};
  static constexpr SlideRow slide{.object = "he_008_reload_part"};
  static constexpr TriggerRow trigger{.object = "he_008_trigger"};
};

struct t21 {
  using Counter = t21_bullets;
  using Magazine = t21_clip_button;
  using Safety = t21_lock;
  using Slide = t21_reload_script;
  using Trigger = t21_trigger;
  static constexpr CounterRow counter{.object = "t21_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_t21",
                                      .decOp = "dec_bulets_t21",
                                      .incOp = "inc_bulets_t21",
                                      .clearsChamberAt = 30};
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "t21_009_clip_full",
                                        .removalClip = "t21_clip_down",
                                        .seatingClip = "t21_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.2f, 0.09f},
                                        .seatSound = SeatSound::AtEnd,
                                        .button = "t21_009_clip_button",
                                        .buttonPullUp = "t21_clip_button_pull_up",
                                        .buttonPullOff = "t21_clip_button_pull_off",
                                        .removalSoundOnButton = true};
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "t21_009_lock",
      .steps = {"t21_mode_locked-semi", "t21_mode_semi-auto", "t21_mode_auto-semi", "t21_mode_semi-locked"}};
  static constexpr SlideRow slide{.object = "t21_009_reload_part"};
  static constexpr TriggerRow trigger{.object = "t21_009_trigger"};
};

struct mp {
  using Counter = mp7_bullets;
  using Magazine = mp_clip_script;
  using Safety = mp_lock;
  using Slide = mp_reload;
  using Trigger = mp_trigger;
  static constexpr CounterRow counter{.object = "mp7_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_mp7",
                                      .decOp = "dec_bulets_mp7",
                                      .incOp = "inc_bulets_mp7",
                                      .clearsChamberAt = 30};
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "mp_012_clip_full",
                                        .removalClip = "mp_clip_down",
                                        .seatingClip = "mp_clip_up",
                                        .removalTilt = kOutLeft,
                                        .firstWait = 0.144,
                                        .seatingTilt = Tilt{1.25f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "mp_012_lock",
      .steps = {"mp_mode_locked-semi", "mp_mode_semi-auto", "mp_mode_auto-semi", "mp_mode_semi-locked"}};
  static constexpr SlideRow slide{.object = "mp_012_reload_part"};
  static constexpr TriggerRow trigger{.object = "mp_012_trigger"};
};

// The bolt-action sniper: its bolt and trigger are its own (their flags here).
struct awp {
  using Counter = awp_bullets;
  using Magazine = awp_clip_button;
  using Safety = NoSafety;
  using Slide = awp_reload;
  using Trigger = awp_trigger;
  static constexpr CounterRow counter{.object = "awp_bullets",
                                      .capacity = 5,
                                      .setOp = "set_bulets_awp",
                                      .decOp = "dec_bulets_awp",
                                      .incOp = "inc_bulets_awp",
                                      .clearsChamberAt = kNeverClears};
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "awp_013_clip_full",
                                        .removalClip = "awp_clip_down",
                                        .seatingClip = "awp_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.4f, 0.09f},
                                        .seatSound = SeatSound::AtEnd,
                                        .button = "awp_013_clip_button",
                                        .buttonPullUp = "awp_clip_button_pull_up",
                                        .buttonPullOff = "awp_clip_button_pull_off",
                                        .removalSoundOnButton = true,
                                        .seatSoundOnButton = true};
  static constexpr SlideRow slide{.object = "awp_013_reload_part"};
  static constexpr TriggerRow trigger{.object = "awp_013_trigger"};
  // A fired case in the chamber is no round: removal keeps only a live one.
  static bool keepsChamberedRound();
};

// The M16 (its grenade launcher is a set of its own parts).
struct m16 {
  using Counter = m16_bullets;
  using Magazine = m16_clip_script;
  using Safety = m16_lock;
  using Slide = m16_reload_script;
  using Trigger = m16_trigger;
  static constexpr CounterRow counter{.object = "m16_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_m",
                                      .decOp = "dec_bulets_m",
                                      .incOp = "inc_bulets_m",
                                      .clearsChamberAt = 30};
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "m16_016_clip_empty",
                                        .removalClip = "m16_clip_down",
                                        .seatingClip = "m16_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.13,
                                        .seatingTilt = Tilt{-1.6f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "m16_016_lock",
                                    .toFire = "m16_safe-fire",
                                    .toSafe = "m16_fire-safe",
                                    .resetsFire = true,
                                    .leverPitch = 0.85f};
  static constexpr SlideRow slide{.object = "m16_016_reload_part_button", .emptiesChamber = false};
  static constexpr TriggerRow trigger{.object = "m16_016_trigger", .forgetsPressOnEnable = true};
  // Taking the magazine out lets the charging handle forward.
  static void magazineOut();
  // The safety opens the dust cover at fire and closes it at safe.
  static void safetySwitched(m16_lock& safety);
};

// The big pistol: its counter also shows the bare count on the model, and
// its safety's clips play on the slide.
struct de {
  using Counter = de_bullets;
  using Magazine = de_clip_script;
  using Safety = de_lock_script;
  using Slide = de_reload_script;
  using Trigger = de_trigger_script;
  static constexpr CounterRow counter{.object = "de_gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_de",
                                      .decOp = "dec_bulets_de",
                                      .incOp = "inc_bulets_de",
                                      .clearsChamberAt = 9,
                                      .ownText = true,
                                      .missingText = "Couldn't find an object with tag 'de_gui_bullets' . "};
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "de_017_clip_full",
                                        .removalClip = "de_clip_down",
                                        .seatingClip = "de_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.6f, 0.09f},
                                        .seatSound = SeatSound::AfterFirstWait};
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "de_017_reload_part",
                                    .toFire = "de_lock_off",
                                    .toSafe = "de_lock_on"};
  static constexpr SlideRow slide{.object = "de_017_reload_part", .emptiesChamber = false};
  static constexpr TriggerRow trigger{.object = "de_017_trigger", .forgetsPressOnEnable = false};
};

}  // namespace sets
