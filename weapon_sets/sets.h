// The table of the control sets: one struct a set, named by the set's prefix,
// holding the rows its parts are built from and the classes that are its
// parts (declared in parts.h). What a set does beyond its numbers and names
// is a hook declared here beside its rows and defined in the set's folder.
#pragma once

#include "weapon_sets/drag_round.h"
#include "weapon_sets/hammer.h"
#include "weapon_sets/loose_round.h"
#include "weapon_sets/manual_action.h"
#include "weapon_sets/manual_trigger.h"
#include "weapon_sets/rows.h"
#include "weapon_sets/safety.h"
#include "weapon_sets/slide.h"
#include "weapon_sets/trigger.h"

// Gives the design templates their data: compile-time rows of object names, clips, tilts and
// timings, with aliases for the classes that play a set's parts. A template takes the set struct
// as a parameter and reads its row through it; Safety<Self, Set>, for one, binds Set::safety and
// keeps its flags as statics, so two sets never share a flag. The structs themselves hold no
// changing state. The part classes are declared ahead because an alias or a reference in a hook
// needs only the name. Fields a row omits take the row type's defaults, and the compiler cannot
// check the name strings against the scene.
class NoOfBullets;
// Despite its name this is the whole Magazine part of hg, not a button; the same goes for the
// other clip_button classes. A separate release button, where there is one, is just an object name
// in the MagazineRow.
class hg_clip_button_script;
class hg_lock_script;
class hg_reload_script;
class hg_trigger;
// The Hammer part of hg, though it carries no set prefix; be_back_trigger, wn_back_trigger and
// de_back_trigger are the hammers of the other sets that have one.
class back_trigger;
class hg_bullet_script;
class glock_bullets;
class gl_clip_button_script;
class gl_reload_script;
class gl_triggerscript;
class bereta_bullets;
class be_clip_script;
class be_lock_script;
class be_reload_script;
class be_trigger;
class be_back_trigger;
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
class winchester_bullets;
class wn_back_trigger;
class wn_reload_part;
class wn_trigger;
class wn_bullet;
class spas_bullets;
class sp_lock;
class sp_reload_right_script;
class sp_trigger;
class sp_bullet;
class m16_bullets;
class m16_clip_script;
// Used in m16 both as an alias and as the parameter of the safetySwitched hook. A reference to an
// incomplete type is enough for the declaration; the hook's body needs the full class.
class m16_lock;
class m16_reload_script;
class m16_trigger;
class de_bullets;
class de_clip_script;
class de_lock_script;
class de_reload_script;
class de_trigger_script;
class de_back_trigger;
// This class and the two after it stand in no set's aliases: the silencer, the rocket and the
// grenade are not among the common parts.
class as_silencer;
class bz_bullet;
class m16_grenade_script;

namespace sets {

// With a rate of 0.12 the follower covers 12% of what is left each frame: from level it stands at
// 0.06 degrees after one frame and about 0.113 after two, nearing 0.5 without a jump.
inline constexpr Tilt kOut{.angle = 0.5f, .rate = 0.12f};       // the usual removal tilt
// Paired with a positive seating tilt in the sets that use it (ak, he, mp), as kOut is paired with
// a negative one, so that the weapon rocks one way when the magazine leaves and the other way when
// it is seated.
inline constexpr Tilt kOutLeft{.angle = -0.5f, .rate = 0.12f};  // the other way
// The usual dry clicks of a first frame, in order.
inline constexpr std::array<DryClick, 5> kChamberSafetyMagazineCount{DryClick::NoRound, DryClick::Safety,
                                                                     DryClick::NoMagazine, DryClick::Empty};

// The handgun (no catalogue title names it; the team gives it row 0).
struct hg {
  using Counter = NoOfBullets;
  using Magazine = hg_clip_button_script;
  using Safety = hg_lock_script;
  using Slide = hg_reload_script;
  using Hammer = back_trigger;
  using Trigger = hg_trigger;
  // Setting the count to 9 clears the chamber flag, while setting it to 8 leaves the flag alone.
  // The two nines must move together: with a larger capacity and the old clearsChamberAt, a full
  // refill would no longer clear the flag. The operation names are matched as text, so their
  // spelling has to stay the same here and at the callers.
  static constexpr CounterRow counter{.object = "gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_hg",
                                      .decOp = "dec_bulets_hg",
                                      .incOp = "inc_bulets_hg",
                                      .clearsChamberAt = 9};
  // Seating takes 0.09 s, then the tilt to -1.7, then the design's fixed 0.13 s, so the weapon is
  // sent back to level about 0.22 s after the magazine goes in. magazinesPerAd is not given in
  // this or any other row here, so the default of 4 holds throughout.
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "hg_002_clip",
                                        .removalClip = "hg_clip_down",
                                        .seatingClip = "hg_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.7f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  // With leverByTag the string is a tag, so Safety::lever() goes through FindWithTag and reports a
  // missing object itself; without the flag the same string would be looked up as an object name.
  // No resetsFire here: `fire` can still be true from an earlier showing while `locked` is true
  // again.
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "lock",
                                    .leverByTag = true,
                                    .toFire = "hg_lock_up",
                                    .toSafe = "hg_lock_down"};
  // One clip and no lowerClip: of the hammers in this table only the lever-action's has a clip for
  // lowering.
  static constexpr HammerRow hammer{.object = "hg_002_back_trigger", .clip = "back_trigger_1"};
  // Back and forward share one clip: the forward motion starts from 1 with speed -1, which runs it
  // in reverse. The trigger row names the same object and clip for its cycle and slideReturns, so
  // a renamed clip has to be changed in all four places.
  static constexpr SlideRow slide{
      .object = "hg_002_reload_part",
      .scheme = SlideScheme::Pistol,
      .back = {{{.clip = "hg_reload_part_back", .crossFade = true}}},
      .forward = {{{.clip = "hg_reload_part_back", .from = 1, .speed = -1, .crossFade = true}}},
      .pressTilt = {.angle = 2.1f, .rate = 0.11f},
      .releaseRate = 0.16f,
      .ejectWait = 0.135,
      .fallWait = 0.9};
  // The cycle only sends the slide back; slideReturns is a motion of its own with its own delay,
  // boltReturn, so that the last round can leave the slide back (locksBackOnLastRound).
  // boltReturn, 0.12, is smaller than fireRate, 0.15, and the same order holds in the other pistol
  // rows; keep it when tuning either number. This is the one row with pullAfterHammer.
  static constexpr TriggerRow trigger{.object = "hg_002_trigger",
                                      .tag = "trigger",
                                      .mode = FireMode::Pistol,
                                      .fireRate = 0.15f,
                                      .clicks = kChamberSafetyMagazineCount,
                                      .pullAfterHammer = true,
                                      .pullClip = "hg_trigger_pull-up",
                                      .pullOnEveryCall = true,
                                      .cycle = {{{.first = {.object = "hg_002_reload_part",
                                                            .clip = "hg_reload_part_back",
                                                            .crossFade = true}}}},
                                      .locksBackOnLastRound = true,
                                      .releaseClip = "hg_trigger_pull-off",
                                      .recoil = {.back = "hg_recoil_back", .speed = 1.7f, .wait = 0.1},
                                      .caseSprite = false,
                                      .caseWait = 0.05,
                                      .slideReturns = {.object = "hg_002_reload_part",
                                                       .clip = "hg_reload_part_back",
                                                       .from = 1,
                                                       .speed = -1,
                                                       .crossFade = true},
                                      .boltReturn = 0.12,
                                      .boltReturnIfRoundsRemain = true,
                                      .shellsWait = 1.1};
};

// The hammerless pistol without a safety (the team gives it row 4).
struct gl {
  using Counter = glock_bullets;
  using Magazine = gl_clip_button_script;
  using Safety = NoSafety;
  using Slide = gl_reload_script;
  using Trigger = gl_triggerscript;
  // The object name starts with glock_ while the operations end in _gl: the two are looked up
  // separately and need not agree with each other, only with the scene and the callers.
  static constexpr CounterRow counter{.object = "glock_gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_gl",
                                      .decOp = "dec_bulets_gl",
                                      .incOp = "inc_bulets_gl",
                                      .clearsChamberAt = 9};
  // AfterFirstWait holds the seating sound back by firstWait, so it is heard 0.09 s after the
  // magazine starts in, as the tilt to -1.6 begins, and not with the start of the clip as in hg.
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "gl_003_clip",
                                        .removalClip = "gl_clip_off",
                                        .seatingClip = "gl_clip_on",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.6f, 0.1f},
                                        .seatSound = SeatSound::AfterFirstWait};
  // The press tilt is quick: at a rate of 0.25 towards 2 degrees the weapon stands at 0.5 after
  // one frame and 0.875 after two, where hg, with 0.11 towards 2.1, has reached only about 0.23
  // after its first frame.
  static constexpr SlideRow slide{
      .object = "gl_003_reload_part",
      .tag = "reload_part_gl",
      .scheme = SlideScheme::Pistol,
      .back = {{{.clip = "gl_reload_back", .crossFade = true}}},
      .forward = {{{.clip = "gl_reload_back", .from = 1, .speed = -1, .crossFade = true}}},
      .pressTilt = {.angle = 2, .rate = 0.25f},
      .releaseRate = 0.14f,
      .ejectWait = 0.075,
      .fallWait = 0.9};
  // There is no safety to test, so the list of clicks has three entries, and clickCount has to say
  // so: the rest of the array is zero-filled, and a zero is itself a DryClick value, not a gap.
  // The recoil returns by a clip of its own; no row in this table gives both a forward clip and a
  // returnSpeed.
  static constexpr TriggerRow trigger{
      .object = "gl_003_trigger",
      .mode = FireMode::Pistol,
      .fireRate = 0.15f,
      .clicks = {DryClick::NoRound, DryClick::NoMagazine, DryClick::Empty},
      .clickCount = 3,
      .pullClip = "gl_trigger_back",
      .pullOnEveryCall = true,
      .cycle = {{{.first = {.object = "gl_003_reload_part", .clip = "gl_reload_back", .crossFade = true}}}},
      .locksBackOnLastRound = true,
      .releaseClip = "gl_trigger_fwd",
      .ownPitch = 1.2f,
      .recoil = {.back = "gl_recoil_back", .speed = 2.2f, .wait = 0.1, .forward = "gl_recoil_fwd"},
      .caseSprite = false,
      .caseWait = 0.03,
      .slideReturns = {.object = "gl_003_reload_part",
                       .clip = "gl_reload_back",
                       .from = 1,
                       .speed = -1,
                       .crossFade = true},
      .boltReturn = 0.1,
      .boltReturnIfRoundsRemain = true,
      .shellsWait = 0.9};
};

// A nine-round pistol with a safety and a hammer, put together like hg. Its slide has separate
// clips for back and forward, so nothing here is played in reverse except the recoil.
struct be {
  using Counter = bereta_bullets;
  using Magazine = be_clip_script;
  using Safety = be_lock_script;
  using Slide = be_reload_script;
  using Hammer = be_back_trigger;
  using Trigger = be_trigger;
  // Capacity is also the count at process start, so the first showing begins with 9 rounds. Each
  // set has its own operation names, which keeps a call meant for one counter from fitting
  // another.
  static constexpr CounterRow counter{.object = "bereta_gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_be",
                                      .decOp = "dec_bulets_be",
                                      .incOp = "inc_bulets_be",
                                      .clearsChamberAt = 9};
  // The removal tilt has the usual angle but its own rate, 0.14, so it is written out instead of
  // using kOut: the first frame covers 0.07 degrees instead of 0.06.
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "be_004_clip_full",
                                        .removalClip = "be_clip_down",
                                        .seatingClip = "be_clip_up",
                                        .removalTilt = {.angle = 0.5f, .rate = 0.14f},
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.6f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  // At creation `locked` goes up but `fire` keeps its value, so both can be true until the first
  // touch. The switch tests `locked` here, so that touch goes to fire and plays be_lock_up. Code
  // that asks whether the set is safe must read `locked`, not the absence of `fire`.
  static constexpr SafetyRow safety{
      .kind = SafetyKind::TwoState, .lever = "be_004_lock", .toFire = "be_lock_up", .toSafe = "be_lock_down"};
  // The clip belongs to the hammer object, not to the slide or the trigger, so cocking can be
  // animated while either of those is moving.
  static constexpr HammerRow hammer{.object = "be_004_back_trigger", .clip = "be_back_trigger_back"};
  // The trigger row below repeats both clips: the back clip as the shot's cycle and the forward
  // clip as slideReturns. A change of clip for the hand-worked slide should be made there too, or
  // a shot will move the slide differently from a finger.
  static constexpr SlideRow slide{.object = "be_004_reload_part",
                                  .tag = "be_reload_part",
                                  .scheme = SlideScheme::Pistol,
                                  .back = {{{.clip = "be_reload_part_back"}}},
                                  .forward = {{{.clip = "be_reload_part_fwd"}}},
                                  .pressTilt = {.angle = 2, .rate = 0.11f},
                                  .releaseRate = 0.16f,
                                  .ejectWait = 0.13,
                                  .fallWait = 0.8};
  // The clip names run opposite to hg's: here pull_off is played for the pull and pull_up for the
  // release. Go by the field, not by the clip's name. The recoil goes back at speed 4 and returns
  // at -2.5, the minus sign turning the direction.
  static constexpr TriggerRow trigger{
      .object = "be_004_trigger",
      .mode = FireMode::Pistol,
      .fireRate = 0.15f,
      .clicks = kChamberSafetyMagazineCount,
      .pullClip = "be_trigger_pull_off",
      .pullOnEveryCall = true,
      .cycle = {{{.first = {.object = "be_004_reload_part", .clip = "be_reload_part_back"}}}},
      .locksBackOnLastRound = true,
      .releaseClip = "be_trigger_pull_up",
      .recoil = {.back = "be_recoil_back", .speed = 4, .wait = 0.055, .returnSpeed = -2.5f},
      .caseWait = 0.05,
      .slideReturns = {.object = "be_004_reload_part", .clip = "be_reload_part_fwd"},
      .boltReturn = 0.13,
      .boltReturnIfRoundsRemain = true,
      .shellsWait = 1.1};
};

// An automatic set of 32 rounds with a 2-state safety and no hammer. A hand works
// uz_005_reloading_button, while a shot moves a different object, uz_005_reloading_panel.
struct uz {
  using Counter = uzi_bullets;
  using Magazine = uz_clip_button;
  using Safety = uz_lock;
  using Slide = uz_reload_script;
  using Trigger = uz_trigger;
  // Chamber clearing is tied to the full count of 32. An increment is a different operation from a
  // set, and the row's rule speaks only of a count that is set.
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
  // After `Start` the state is safe whatever the last showing left. Example: left at fire, `fire`
  // stays true and `locked` becomes true; the next touch takes the `locked` branch, writes `fire`
  // true again and plays uz_unlocked, so one touch is enough to fire.
  static constexpr SafetyRow safety{
      .kind = SafetyKind::TwoState, .lever = "uz_005_lock", .toFire = "uz_unlocked", .toSafe = "uz_locked"};
  // fallRoutine is given as text and must keep this exact spelling, underscore and plural
  // included; m16 uses a different one. The case or round gets 0.55 as its fallWait, shorter than
  // the pistols' 0.8 to 0.9.
  static constexpr SlideRow slide{.object = "uz_005_reloading_button",
                                  .scheme = SlideScheme::Uzi,
                                  .back = {{{.clip = "uz_reload_part_back"}}},
                                  .forward = {{{.clip = "uz_reload_part_fwd"}}},
                                  .pressTilt = {.angle = 2, .rate = 0.11f},
                                  .releaseRate = 0.14f,
                                  .ejectWait = 0.06,
                                  .fallWait = 0.55,
                                  .fallRoutine = "Bullets_Fall"};
  // The cycle has both a `first` and a `then` motion, so the panel's return belongs to the cycle
  // itself and slideReturns stays unset. That differs from the pistols, whose slide may have to
  // stay back after the last round. The shot's sound source is another object than the trigger,
  // with a pitch of its own.
  static constexpr TriggerRow trigger{
      .object = "uz_005_trigger",
      .mode = FireMode::Automatic,
      .clicks = kChamberSafetyMagazineCount,
      .pullClip = "uz_trigger_pull_up",
      .shotSource = "Telo",
      .cycle = {{{.first = {.object = "uz_005_reloading_panel", .clip = "uz_reloading_panel_back"},
                  .then = {.object = "uz_005_reloading_panel", .clip = "uz_reloading_panel_fwd"}}}},
      .releaseClip = "uz_trigger_pull_off",
      .shotSourcePitch = 1.15f,
      .volumeOnCall = 0.6f,
      .recoil = {.back = "uzi_recoil_back", .speed = 1.5f, .wait = 0.1, .forward = "uzi_recoil_fwd"},
      .caseSprite = false,
      .boltReturn = 0.01,
      .shellsWait = 0.95};
};

// A selector rifle of 30 rounds with a silencer. The silencer is not one of the common parts, so
// it reaches the trigger through the two hooks at the end of the struct.
struct as {
  using Counter = assault_bullets;
  using Magazine = as_clip_button;
  using Safety = as_lock;
  using Slide = as_reload_script;
  using Trigger = as_trigger;
  // The increment inc_bulets_ar is also the name in ak's row. Renaming it for one set means
  // checking the callers of both, since the text alone does not tell which counter is meant.
  static constexpr CounterRow counter{.object = "assault_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_ar",
                                      .decOp = "dec_bulets_ar",
                                      .incOp = "inc_bulets_ar",
                                      .clearsChamberAt = 30};
  // Seating sends the weapon to -1.5 after 0.09 s and back to level 0.13 s later. A tilt is just a
  // target written to shared statics and stays until the next one is written, so the routine must
  // run through to its final level step.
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
  // Two objects move together: the first motion names no object, the second names as_006_panel.
  // Both the back and the forward list need the pair, otherwise the panel would stay where the
  // last stroke left it.
  static constexpr SlideRow slide{
      .object = "as_006_reloading_button",
      .scheme = SlideScheme::Bolt,
      .back = {{{.clip = "as_reload_part_back"}, {.object = "as_006_panel", .clip = "as_panel_back"}}},
      .forward = {{{.clip = "as_reload_part_fwd"}, {.object = "as_006_panel", .clip = "as_panel_fwd"}}},
      .pressTilt = {.angle = 1.6f, .rate = 0.11f},
      .releaseRate = 0.13f,
      .ejectWait = 0.06,
      .fallWait = 0.8,
      .fallRoutine = "Bullets_Fall"};
  // A shot drives the same two objects as the hand does, panel and button, each with its own way
  // back in `then`. firstModeAutomatic is not given, unlike in ak, which fits a selector whose
  // first mode is single shots.
  static constexpr TriggerRow trigger{
      .object = "as_006_trigger",
      .mode = FireMode::Selector,
      .clicks = kChamberSafetyMagazineCount,
      .pullOnce = false,
      .pullWithEachClick = true,
      .pullClip = "as_trigger_pull_up",
      .cycle = {{{.first = {.object = "as_006_panel", .clip = "as_panel_back"},
                  .then = {.object = "as_006_panel", .clip = "as_panel_fwd"}},
                 {.first = {.object = "as_006_reloading_button", .clip = "as_reload_part_back"},
                  .then = {.object = "as_006_reloading_button", .clip = "as_reload_part_fwd"}}}},
      .releaseClip = "as_trigger_pull_off",
      .recoil = {.back = "as_recoil_sil_on_back", .speed = 1.6f, .wait = 0.1},
      .shellsWait = 0.75,
      .smokeAfter = 23};
  // The silencer: it stops the shots while it turns, and silences them
  // while it is on.
  static bool canFire();
  // Asked apart from canFire: this one concerns how a shot sounds, the other whether there is a
  // shot at all. Both are static and take no arguments, so the silencer's state has to come from
  // outside this struct.
  static bool silenced();
};

// A selector rifle of 30 rounds whose modes come in the opposite order to the other selector sets:
// automatic first. That order is stated twice, in the safety's clips and in the trigger's
// firstModeAutomatic, and the two must agree.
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
  // The longest first wait in the table: 0.25 s before the tilt to 1.2 and 0.13 s more before
  // level, about 0.38 s in all. The seating sound waits for the same 0.25 s. Only the removal
  // sounds on the button as well; seatSoundOnButton keeps its default of false.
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
  // A finger on the bolt, the selector or the magazine holds the trigger.
  static bool fingerOnParts();
  // Rate 0.19 towards 2 degrees gives 0.38 in the first frame of a press, so the weapon leans
  // sooner than with the 0.11 of most slides here. The bolt is a single object, and the trigger's
  // cycle uses the same object and the same two clips.
  static constexpr SlideRow slide{.object = "AK_007_reload_part",
                                  .scheme = SlideScheme::Bolt,
                                  .back = {{{.clip = "ak_reload_part_back"}}},
                                  .forward = {{{.clip = "ak_reload_part_fwd"}}},
                                  .pressTilt = {.angle = 2, .rate = 0.19f},
                                  .releaseRate = 0.14f,
                                  .ejectWait = 0.12,
                                  .fallWait = 0.9,
                                  .fallRoutine = "Bullets_Fall"};
  // As in be, the clip names run the other way: pull_off for the pull, pull_up for the release.
  // firstModeAutomatic makes the selector's `first` position, and `round`, which is the first mode
  // again, the automatic ones; without it the lever's clips and the way the rifle fires would
  // disagree.
  static constexpr TriggerRow trigger{
      .object = "AK_007_trigger",
      .mode = FireMode::Selector,
      .firstModeAutomatic = true,
      .clicks = kChamberSafetyMagazineCount,
      .pullOnce = false,
      .pullWithEachClick = true,
      .pullClip = "ak_trigger_pull_off",
      .cycle = {{{.first = {.object = "AK_007_reload_part", .clip = "ak_reload_part_back"},
                  .then = {.object = "AK_007_reload_part", .clip = "ak_reload_part_fwd"}}}},
      .releaseClip = "ak_trigger_pull_up",
      .volumeAtShot = 1.f,
      .recoil = {.back = "ak47_recoil_back", .speed = 2.4f, .wait = 0.1, .forward = "ak47_recoil_fwd"},
      .boltReturn = 0.115,
      .boltReturnVolume = 0.6f,
      .shellsWait = 0.9,
      .smokeAfter = 23};
};

// A selector set of 30 rounds, single shots first. Its hand-worked part and its panel are separate
// objects: a stroke by hand moves both, a shot moves only the panel.
struct he {
  using Counter = hekler_bullets;
  using Magazine = he_clip_button;
  using Safety = he_lock;
  using Slide = he_reload_script;
  using Trigger = he_trigger;
  // Written with the set's own names throughout, unlike ak, whose increment is shared. The count
  // shows on the GUI object alone, since ownText keeps its default of false.
  static constexpr CounterRow counter{.object = "hekler_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_he",
                                      .decOp = "dec_bulets_he",
                                      .incOp = "inc_bulets_he",
                                      .clearsChamberAt = 30};
  // The button beside the magazine has clips for both moments, the magazine coming out and the
  // finger lifting, and it sounds at removal and at seating. In the seating the weapon swings from
  // the removal's -0.5 through 1.4 before it is levelled.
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
  // The third touch raises `round`, not `first`, although the mode is the same. If it went back to
  // `first`, the next touch would go on to the second mode again and the lever would never reach
  // locked. Four touches make a full turn: steps[0] to steps[3].
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "he_008_lock",
      .steps = {"he_mode_locked-semi", "he_mode_semi-auto", "he_mode_auto-semi", "he_mode_semi-locked"}};
  // ejectWait is only 0.01 here, so the round or case leaves almost at once, while the pistols
  // wait between 0.075 and 0.135. Both motions appear in both lists so that the panel comes home
  // with the handle.
  static constexpr SlideRow slide{
      .object = "he_008_reload_part",
      .scheme = SlideScheme::Stroke,
      .back = {{{.clip = "he_reload_part_back"},
                {.object = "he_008_reload_panel", .clip = "he_reloading_panel_back"}}},
      .forward = {{{.clip = "he_reload_part_fwd"},
                   {.object = "he_008_reload_panel", .clip = "he_reloading_panel_fwd"}}},
      .pressTilt = {.angle = 1.5f, .rate = 0.2f},
      .releaseRate = 0.14f,
      .ejectWait = 0.01,
      .fallWait = 0.55,
      .fallRoutine = "Bullets_Fall"};
  // The cycle names the panel alone, so the handle in the slide row, he_008_reload_part, stays
  // still while the weapon fires. volumeAtShot is a float written as 1.f and sits beside a recoil
  // with a forward clip of its own.
  static constexpr TriggerRow trigger{
      .object = "he_008_trigger",
      .mode = FireMode::Selector,
      .clicks = kChamberSafetyMagazineCount,
      .pullOnce = false,
      .pullWithEachClick = true,
      .pullClip = "he_trigger_pull_up",
      .cycle = {{{.first = {.object = "he_008_reload_panel", .clip = "he_reloading_panel_back"},
                  .then = {.object = "he_008_reload_panel", .clip = "he_reloading_panel_fwd"}}}},
      .releaseClip = "he_trigger_pull_off",
      .volumeAtShot = 1.f,
      .recoil = {.back = "he_recoil_back", .speed = 2, .wait = 0.06, .forward = "he_recoil_fwd"},
      .shellsWait = 0.7,
      .smokeAfter = 25};
};

// A selector set of 30 rounds, single shots first. Its seating sound and the order of its dry
// clicks differ from the usual ones, so its rows should not be replaced by the shared constants.
struct t21 {
  using Counter = t21_bullets;
  using Magazine = t21_clip_button;
  using Safety = t21_lock;
  using Slide = t21_reload_script;
  using Trigger = t21_trigger;
  // A refill to 30 clears the chamber flag; any smaller number set does not. The flag is therefore
  // tied to the value itself, not to the act of seating a magazine.
  static constexpr CounterRow counter{.object = "t21_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_t21",
                                      .decOp = "dec_bulets_t21",
                                      .incOp = "inc_bulets_t21",
                                      .clearsChamberAt = 30};
  // AtEnd puts the seating sound after the whole routine, about 0.09 + 0.13 = 0.22 s after the
  // magazine starts in, when the weapon is being levelled. The button takes part in the removal's
  // sound but not in the seating's.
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
  // `Start` puts the selector back to locked and clears the three mode flags, so a showing left in
  // the second mode begins again with steps[0] at its first touch. The clips have to be listed in
  // lever order, because the index is the position the lever leaves.
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "t21_009_lock",
      .steps = {"t21_mode_locked-semi", "t21_mode_semi-auto", "t21_mode_auto-semi", "t21_mode_semi-locked"}};
  // No fallRoutine is given, so the row type's default holds, as it does for the pistols. The
  // hand's clips and object are the same as in the trigger's cycle.
  static constexpr SlideRow slide{.object = "t21_009_reload_part",
                                  .scheme = SlideScheme::Stroke,
                                  .back = {{{.clip = "t21_reload_part_back"}}},
                                  .forward = {{{.clip = "t21_reload_part_fwd"}}},
                                  .pressTilt = {.angle = 1.7f, .rate = 0.11f},
                                  .releaseRate = 0.16f,
                                  .ejectWait = 0.05,
                                  .fallWait = 0.9};
  // The clicks are written out because the order is this set's own: the missing magazine is tested
  // before the safety, where kChamberSafetyMagazineCount has them the other way round. The four
  // tests are the same. The shot sounds from another object than the trigger, whose own volume is
  // lowered to 0.35.
  static constexpr TriggerRow trigger{
      .object = "t21_009_trigger",
      .mode = FireMode::Selector,
      .clicks = {DryClick::NoRound, DryClick::NoMagazine, DryClick::Safety, DryClick::Empty},
      .pullOnce = false,
      .pullWithEachClick = true,
      .pullClip = "t21_trigger_pull_up",
      .shotSource = "t21_009_empty",
      .cycle = {{{.first = {.object = "t21_009_reload_part", .clip = "t21_reload_part_back"},
                  .then = {.object = "t21_009_reload_part", .clip = "t21_reload_part_fwd"}}}},
      .releaseClip = "t21_trigger_pull_off",
      .ownVolume = 0.35f,
      .recoil = {.back = "t21_recoil_back", .speed = 2.4f, .wait = 0.1, .forward = "t21_recoil_fwd"},
      .boltReturn = 0.06,
      .shellsWait = 0.75,
      .smokeAfter = 25};
};

// A selector set of 30 rounds, single shots first. One clip, mp_reload_part_back, serves the hand
// at speed 0.9 and the shot at 0.5, so changing the clip alters both.
struct mp {
  using Counter = mp7_bullets;
  using Magazine = mp_clip_script;
  using Safety = mp_lock;
  using Slide = mp_reload;
  using Trigger = mp_trigger;
  // The object and the operations use mp7 while the scene's parts use mp_012; they are independent
  // strings, and none can be derived from another.
  static constexpr CounterRow counter{.object = "mp7_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_mp7",
                                      .decOp = "dec_bulets_mp7",
                                      .incOp = "inc_bulets_mp7",
                                      .clearsChamberAt = 30};
  // A first wait of 0.144 s, then the tilt to 1.25, then 0.13 s, puts the level step about 0.274 s
  // after the seating begins. No button is named, so the magazine object carries both clips and
  // the sound.
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "mp_012_clip_full",
                                        .removalClip = "mp_clip_down",
                                        .seatingClip = "mp_clip_up",
                                        .removalTilt = kOutLeft,
                                        .firstWait = 0.144,
                                        .seatingTilt = Tilt{1.25f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  // One touch takes exactly one branch of the switch. It has to be an else-if chain, since a step
  // raises the very flag the next test reads: with separate ifs, a touch at locked would run
  // through first, second and round and end at locked again.
  static constexpr SafetyRow safety{
      .kind = SafetyKind::Selector,
      .lever = "mp_012_lock",
      .steps = {"mp_mode_locked-semi", "mp_mode_semi-auto", "mp_mode_auto-semi", "mp_mode_semi-locked"}};
  // Two fields no other slide row gives, showsRoundFrom and chambersOnMagazine, make this set an
  // exception to the design. Check the slide template before copying the row as a starting point
  // for another set.
  static constexpr SlideRow slide{.object = "mp_012_reload_part",
                                  .scheme = SlideScheme::Stroke,
                                  .back = {{{.clip = "mp_reload_part_back", .speed = 0.9f}}},
                                  .forward = {{{.clip = "mp_reload_part_fwd"}}},
                                  .pressTilt = {.angle = 1.55f, .rate = 0.11f},
                                  .releaseRate = 0.16f,
                                  .ejectWait = 0.06,
                                  .fallWait = 0.55,
                                  .fallRoutine = "Bullets_Fall",
                                  .showsRoundFrom = 2,
                                  .chambersOnMagazine = false};
  // The cycle has no `then`. The way back stands in recoilAlso, which plays the same clip from 1
  // at -0.52, close to the 0.5 it went back with. Removing recoilAlso would leave the row without
  // any motion that brings the part forward after a shot.
  static constexpr TriggerRow trigger{
      .object = "mp_012_trigger",
      .mode = FireMode::Selector,
      .clicks = kChamberSafetyMagazineCount,
      .pullOnce = false,
      .pullWithEachClick = true,
      .pullClip = "mp_trigger_pull_up",
      .shotSource = "mp_012_empty",
      .cycle = {{{.first = {.object = "mp_012_reload_part", .clip = "mp_reload_part_back", .speed = 0.5f}}}},
      .releaseClip = "mp_trigger_pull_off",
      .recoil = {.back = "mp7_recoil_back", .speed = 2.5f, .wait = 0.05, .forward = "mp7_recoil_fwd"},
      .recoilAlso = {.object = "mp_012_reload_part",
                     .clip = "mp_reload_part_back",
                     .from = 1,
                     .speed = -0.52f},
      .caseWait = 0.044,
      .shellsWait = 0.7};
};

// The bolt-action sniper: its magazine and counter are the design's, its
// bolt and trigger the hand-worked actions'.
struct awp {
  using Counter = awp_bullets;
  using Magazine = awp_clip_button;
  using Safety = NoSafety;
  using Slide = awp_reload;
  using Trigger = awp_trigger;
  // kNeverClears is -1, a value no real count takes, so even a refill to 5 leaves the chamber flag
  // as it was. What becomes of the chamber when the magazine is removed is decided by
  // keepsChamberedRound instead.
  static constexpr CounterRow counter{.object = "awp_bullets",
                                      .capacity = 5,
                                      .setOp = "set_bulets_awp",
                                      .decOp = "dec_bulets_awp",
                                      .incOp = "inc_bulets_awp",
                                      .clearsChamberAt = kNeverClears};
  // The button sounds at both removal and seating, and AtEnd places the seating sound about 0.22 s
  // in, after the tilt to -1.4 and the fixed 0.13 s.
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
  // A fired case and a live round have separate timings: both have a wait of 0.4, but the case has
  // a fallWait of 1.2 and smokes, the round 0.9 without smoke. The forward tilt's target is 0,
  // which undoes the 1.1 of the back stroke.
  static constexpr ActionRow action{.object = "awp_013_reload_part",
                                    .back = {{{.clip = "awp_reload_part_back"}}},
                                    .forward = {{{.clip = "awp_reload_part_fwd"}}},
                                    .backTilt = {.angle = 1.1f, .rate = 0.2f},
                                    .forwardTilt = {.angle = 0, .rate = 0.14f},
                                    .caseOut = {.wait = 0.4, .fallWait = 1.2, .smokes = true},
                                    .roundOut = {.wait = 0.4, .fallWait = 0.9},
                                    .emptiesChamber = false};
  // The two lists differ on purpose of use: `clicks` names MagazineIn, while `fires` does not, so
  // the conditions for a shot do not ask for the magazine. A condition added to one list does not
  // reach the other. The recoil returns along its own clip at -1.2.
  static constexpr ManualTriggerRow trigger{
      .object = "awp_013_trigger",
      .pullClip = "awp_trigger_pull_up",
      .releaseClip = "awp_trigger_pull_off",
      .clicks = {Need::Chambered, Need::NotFired, Need::MagazineIn, Need::Rounds, Need::ActionClosed},
      .fires = {Need::ActionClosed, Need::NotFired, Need::Chambered, Need::Rounds},
      .releaseAgain = {Need::ActionClosed},
      .recoil = {.back = "awp_recoil_back", .speed = 4, .wait = 0.09, .returnSpeed = -1.2f}};
  // A fired case in the chamber is no round: removal keeps only a live one.
  static bool keepsChamberedRound();
};

// The lever-action rifle: a tube loaded a cartridge at a time, its lever,
// its hammer and its trigger.
struct wn {
  using Counter = winchester_bullets;
  using Safety = NoSafety;
  using Slide = wn_reload_part;
  using Hammer = wn_back_trigger;
  using Trigger = wn_trigger;
  using Loose = wn_bullet;
  // setOp is null because the tube has no magazine to refill in one go; rounds come in through the
  // increment. Code that calls the set operation by name must not assume that every set has one.
  static constexpr CounterRow counter{.object = "winch_gui_bullets",
                                      .capacity = 5,
                                      .setOp = nullptr,
                                      .decOp = "dec_bulets_win",
                                      .incOp = "inc_bulets_win",
                                      .clearsChamberAt = kNeverClears};
  // The only hammer here with a clip for being lowered and with keepsCock, so it has a state to
  // come back from; the pistols' rows give a single clip.
  static constexpr HammerRow hammer{.object = "wn_015_back_trigger",
                                    .clip = "wn_back_trigger_pull_up",
                                    .lowerClip = "wn_back_trigger_pull_off",
                                    .keepsCock = true};
  // Three objects move in each stroke, and every one that goes back must also appear in `forward`,
  // or it would stay open. The names of the third run down and then up, not back and forward. Case
  // and round leave after the same 0.07 wait but have different fall waits, 1.1 and 0.8.
  static constexpr ActionRow action{
      .object = "wn_015_reload_part_main",
      .back = {{{.clip = "wn_reload_part_main_back"},
                {.object = "wn_015_reload_part_1", .clip = "wn_reload_part_1_back"},
                {.object = "wn_015_reload_part_2", .clip = "wn_reload_part_2_down"}}},
      .forward = {{{.clip = "wn_reload_part_main_fwd"},
                   {.object = "wn_015_reload_part_1", .clip = "wn_reload_part_1_fwd"},
                   {.object = "wn_015_reload_part_2", .clip = "wn_reload_part_2_up"}}},
      .backTilt = {.angle = 2, .rate = 0.2f},
      .forwardTilt = {.angle = 0, .rate = 0.14f},
      .caseOut = {.wait = 0.07, .fallWait = 1.1, .smokes = true},
      .roundOut = {.wait = 0.07, .fallWait = 0.8}};
  // An open action is missing from `clicks` but present in `fires`: it prevents the shot without
  // being among the dry click conditions. releaseMarksShooted belongs to this row, whereas sp has
  // shotMarksShooted, so the two triggers set that mark at different moments.
  static constexpr ManualTriggerRow trigger{
      .object = "wn_015_trigger",
      .pullClip = "wn_trigger_pull_up",
      .releaseClip = "wn_trigger_pull_off",
      .clicks = {Need::Chambered, Need::NotFired, Need::Rounds},
      .fires = {Need::ActionClosed, Need::NotFired, Need::Chambered, Need::Rounds},
      .releaseAgain = {Need::Chambered},
      .recoil = {.back = "wn_recoil_back", .speed = 5.9f, .wait = 0.08, .returnSpeed = -2},
      .releaseMarksShooted = true};
  // `copy` includes the (Clone) suffix, so it names the spawned cartridge and not its template;
  // renaming the template means changing this string. The rock has two steps, to -0.55 and then to
  // 0, with waits of 0.155 and 0.13 that add up to 0.285. The last angle must be 0, since a tilt
  // target stays until another is written.
  static constexpr LooseRoundRow looseRound{
      .copy = "wn_015_bullet(Clone)",
      .parent = "Winchester",
      .narrow = {-0.94f, -0.6f},
      .wide = {-1.68f, -1.07f},
      .recheck = 1.4,
      .clip = "wn_bullet_anim",
      .rock = {{{.wait = 0.155, .angle = -0.55f, .rate = 0.09f}, {.wait = 0.13, .angle = 0, .rate = 0.2f}}},
      .soundWait = 0.05,
      .loadedWait = 0.05};
};

// The pump shotgun: a tube loaded a shell at a time through its own loose
// shell, the pump (touched, tool button 2 or a jerk of the phone), the
// safety and the trigger, which also needs the loading gate of the
// shotgun set closed.
struct sp {
  using Counter = spas_bullets;
  using Safety = sp_lock;
  using Slide = sp_reload_right_script;
  using Trigger = sp_trigger;
  using Loose = sp_bullet;
  // As with the lever-action, no set operation and no count that clears the chamber: shells arrive
  // one at a time, up to 8.
  static constexpr CounterRow counter{.object = "spas_gui_bullets",
                                      .capacity = 8,
                                      .setOp = nullptr,
                                      .decOp = "dec_bulets_spas",
                                      .incOp = "inc_bulets_spas",
                                      .clearsChamberAt = kNeverClears};
  // Left at fire, the next showing begins with `locked` and `fire` both true. Testing `fire` first
  // sends the first touch to safe and plays sp_locked, and a second touch is needed to reach fire.
  // A set without testsFireFirst would go to fire at the first touch. The flag also makes the
  // switch log its clip.
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "sp_010_lock",
                                    .toFire = "sp_unlocked",
                                    .toSafe = "sp_locked",
                                    .testsFireFirst = true};
  // The right part comes forward on its back clip, from 1 at -0.8, while the left part has a
  // forward clip of its own. Both kinds of ejection name Metak11 to hide, but a live round does so
  // only under hidesOnlyWhenEmpty; the fired case has no such condition.
  static constexpr ActionRow action{
      .object = "sp_010_reload_part_right",
      .fallSource = "sp_010_trigger",
      .back = {{{.clip = "sp_reload_part_right_back"},
                {.object = "sp_010_reload_part_left", .clip = "sp_reload_part_left_back"}}},
      .forward = {{{.clip = "sp_reload_part_right_back", .from = 1, .speed = -0.8f},
                   {.object = "sp_010_reload_part_left", .clip = "sp_reload_part_left_fwd"}}},
      .backTilt = {.angle = 1.7f, .rate = 0.15f},
      .forwardTilt = {.angle = 0, .rate = 0.11f},
      .caseOut = {.wait = 0.145, .fallWait = 1.1, .hides = "Metak11"},
      .roundOut = {.wait = 0.145, .fallWait = 0.75, .hides = "Metak11", .hidesOnlyWhenEmpty = true}};
  // Both lists hold the same six conditions in a different order, so whatever prevents a shot is
  // also among the conditions for a click. Add a new condition to both to keep that so. The shot
  // marks the round as shot and leaves the chamber flag alone, which fits a pump that has the case
  // still to throw out.
  static constexpr ManualTriggerRow trigger{
      .object = "sp_010_trigger",
      .pullClip = "sp_trigger_pull_up",
      .releaseClip = "sp_trigger_pull_off",
      .clicks = {Need::NotFired, Need::ActionClosed, Need::Chambered, Need::SafetyOff, Need::GateClosed,
                 Need::Rounds},
      .fires = {Need::ActionClosed, Need::NotFired, Need::GateClosed, Need::SafetyOff, Need::Chambered,
                Need::Rounds},
      .releaseAgain = {Need::Chambered, Need::SafetyOff},
      .recoil = {.back = "sp_recoil_back", .speed = 12, .wait = 0.04, .returnSpeed = -2.9f},
      .shotEmptiesChamber = false,
      .shotMarksShooted = true};
  // The same design as the lever-action's cartridge with other timing: the clip runs at double
  // speed, the rock goes to -1 and back to 0 with waits of 0.09 and 0.13, and loadedWait is 1
  // instead of 0.05.
  static constexpr LooseRoundRow looseRound{
      .copy = "sp_010_bullet(Clone)",
      .parent = "Spas",
      .narrow = {-2.96f, -1.0f},
      .wide = {-5.26f, -1.78f},
      .recheck = 0.9,
      .clip = "sp_bullet_anim",
      .clipSpeed = 2,
      .rock = {{{.wait = 0.09, .angle = -1, .rate = 0.18f}, {.wait = 0.13, .angle = 0, .rate = 0.1f}}},
      .soundWait = 0.04,
      .loadedWait = 1};
};

// The M16 (its grenade launcher is a set of its own parts).
struct m16 {
  using Counter = m16_bullets;
  using Magazine = m16_clip_script;
  using Safety = m16_lock;
  using Slide = m16_reload_script;
  using Trigger = m16_trigger;
  // The operations end in plain _m, not _m16. The usual rule holds: setting the count to 30 clears
  // the chamber flag.
  static constexpr CounterRow counter{.object = "m16_gui_bullets",
                                      .capacity = 30,
                                      .setOp = "set_bulets_m",
                                      .decOp = "dec_bulets_m",
                                      .incOp = "inc_bulets_m",
                                      .clearsChamberAt = 30};
  // The animated object is the one called clip_empty, where most other magazine rows name a
  // clip_full. Level follows 0.13 + 0.13 = 0.26 s after the seating begins.
  static constexpr MagazineRow magazine{.entry = Entry::Press,
                                        .object = "m16_016_clip_empty",
                                        .removalClip = "m16_clip_down",
                                        .seatingClip = "m16_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.13,
                                        .seatingTilt = Tilt{-1.6f, 0.09f},
                                        .seatSound = SeatSound::AtOnce};
  // resetsFire puts `fire` down at creation, so this set never starts with both flags up.
  // leverPitch is applied in `Start` to the lever's audio source. After a switch the flags are
  // already changed and the clip and sound started when safetySwitched runs; it is found by a
  // requires test, so a changed name or signature would make it silently drop out.
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "m16_016_lock",
                                    .toFire = "m16_safe-fire",
                                    .toSafe = "m16_fire-safe",
                                    .resetsFire = true,
                                    .leverPitch = 0.85f};
  // The handle and the panel move as a pair when pulled by hand. fallRoutine reads Bullet_Falls,
  // not the Bullets_Fall of the other rows, and has to be kept as it is.
  static constexpr SlideRow slide{
      .object = "m16_016_reload_part_button",
      .scheme = SlideScheme::Handle,
      .back = {{{.clip = "m16_reload_pipe_back"},
                {.object = "m16_016_reload_part", .clip = "m16_reload_panel_back"}}},
      .forward = {{{.clip = "m16_reload_pipe_fwd"},
                   {.object = "m16_016_reload_part", .clip = "m16_reload_panel_fwd"}}},
      .pressTilt = {.angle = 1.7f, .rate = 0.11f},
      .releaseRate = 0.16f,
      .ejectWait = 0.01,
      .fallWait = 1.0,
      .fallRoutine = "Bullet_Falls",
      .emptiesChamber = false};
  // Five clicks, the last for the closed cover, and clickCount says 5 so that this entry counts. A
  // shot cycles only the panel, not the charging handle. Although the set has single positions of
  // safe and fire, it fires as FireMode::Automatic, so no selector flags are involved.
  static constexpr TriggerRow trigger{
      .object = "m16_016_trigger",
      .mode = FireMode::Automatic,
      .clicks = {DryClick::NoRound, DryClick::Safety, DryClick::NoMagazine, DryClick::Empty,
                 DryClick::CoverClosed},
      .clickCount = 5,
      .pullOnce = false,
      .pullWithEachClick = true,
      .pullClip = "m16_trigger_pull_up",
      .pullOnEveryCall = true,
      .cycle = {{{.first = {.object = "m16_016_reload_part", .clip = "m16_reload_panel_back"},
                  .then = {.object = "m16_016_reload_part", .clip = "m16_reload_panel_fwd"}}}},
      .releaseClip = "m16_trigger_pull_off",
      .recoil = {.back = "m16_recoil_back", .speed = 1.8f, .wait = 0.09, .forward = "m16_recoil_fwd"},
      .boltReturn = 0.03,
      .shellsWait = 0.8,
      .smokeAfter = 25,
      .forgetsPressOnEnable = true};
  // Taking the magazine out lets the charging handle forward.
  static void magazineOut();
  // The safety opens the dust cover at fire and closes it at safe.
  static void safetySwitched(m16_lock& safety);
  // The cover: the trigger fires and the handle throws a round out only
  // with it open; a finger on the cover, the safety or the magazine holds
  // the trigger.
  static bool coverOpen();
  // The cover's state is asked at the moment of the call and nothing is stored here, so opening or
  // closing it takes effect at the next question. The body can stand in the header because
  // coverOpen needs only its declaration.
  static bool canFire() { return coverOpen(); }
  // Rests on the same coverOpen as canFire, so a change to that test alters the trigger and the
  // charging handle together; change this body alone if just the handle's rule is to differ.
  static bool ejectsLive() { return coverOpen(); }
  // For the safety such a touch is recorded in `pDole`: OnTouchDown raises it, OnTouchUp drops it
  // before switching, and `Start` clears it, so a finger held while the set was closed does not
  // block the trigger in the next showing.
  static bool fingerOnParts();
  // The grenade of its launcher, lying upside down beside the rifle.
  static constexpr DragRoundRow dragRound{.place = {.copy = "m16_016_grenade(Clone)",
                                                    .parent = "M-16",
                                                    .narrow = {3.f, -2.85f},
                                                    .wide = {2.82f, -2.13f},
                                                    .wideFrom = 1.55,
                                                    .turn = -180,
                                                    .scale = 1.1f},
                                          .loadedRefuses = false,
                                          .armAfterDrag = 0.35,
                                          .armAfterButton = 0.5};
};

// The big pistol: its counter also shows the bare count on the model, and
// its safety's clips play on the slide.
struct de {
  using Counter = de_bullets;
  using Magazine = de_clip_script;
  using Safety = de_lock_script;
  using Slide = de_reload_script;
  using Hammer = de_back_trigger;
  using Trigger = de_trigger_script;
  // ownText makes this the one counter that also writes to the counter object's own text mesh.
  // missingText replaces the default message, which names a different tag.
  static constexpr CounterRow counter{.object = "de_gui_bullets",
                                      .capacity = 9,
                                      .setOp = "set_bulets_de",
                                      .decOp = "dec_bulets_de",
                                      .incOp = "inc_bulets_de",
                                      .clearsChamberAt = 9,
                                      .ownText = true,
                                      .missingText = "Couldn't find an object with tag 'de_gui_bullets' . "};
  // The sound waits for the first 0.09 s, as in gl, and comes with the tilt to -1.6. No button is
  // named, so the magazine object itself does the animating and sounding.
  static constexpr MagazineRow magazine{.entry = Entry::Release,
                                        .object = "de_017_clip_full",
                                        .removalClip = "de_clip_down",
                                        .seatingClip = "de_clip_up",
                                        .removalTilt = kOut,
                                        .firstWait = 0.09,
                                        .seatingTilt = Tilt{-1.6f, 0.09f},
                                        .seatSound = SeatSound::AfterFirstWait};
  // The lever is the same object as the slide row's, so the safety looks up its Animation and
  // AudioSource there: a switch and a slide motion share both components. Moving either to another
  // object means checking the other row.
  static constexpr SafetyRow safety{.kind = SafetyKind::TwoState,
                                    .lever = "de_017_reload_part",
                                    .toFire = "de_lock_off",
                                    .toSafe = "de_lock_on"};
  // The hammer has an object of its own, so unlike the safety it does not share the slide's
  // animation.
  static constexpr HammerRow hammer{.object = "de_017_back_trigger", .clip = "de_back_trigger_back"};
  // The slide has no forward clip; it runs the back clip in reverse, from 1 at -1, and the
  // trigger's slideReturns does exactly the same. emptiesChamber is set to false, as in m16 and
  // awp, so the row departs from the other pistols here.
  static constexpr SlideRow slide{
      .object = "de_017_reload_part",
      .scheme = SlideScheme::Pistol,
      .back = {{{.clip = "de_reload_part_back", .crossFade = true}}},
      .forward = {{{.clip = "de_reload_part_back", .from = 1, .speed = -1, .crossFade = true}}},
      .pressTilt = {.angle = 2, .rate = 0.11f},
      .releaseRate = 0.14f,
      .ejectWait = 0.115,
      .fallWait = 0.9,
      .emptiesChamber = false};
  // The slowest pistol, with fireRate 0.25 against 0.15 for the others, and yet the slide snaps
  // back at speed 4 and returns at -1. boltReturn, 0.095, comes well within the fire rate. The
  // same clip is named here twice and twice more in the slide row.
  static constexpr TriggerRow trigger{
      .object = "de_017_trigger",
      .mode = FireMode::Pistol,
      .fireRate = 0.25f,
      .clicks = kChamberSafetyMagazineCount,
      .pullWithEachClick = true,
      .pullClip = "de_trigger_back",
      .cycle = {{{.first = {.object = "de_017_reload_part",
                            .clip = "de_reload_part_back",
                            .speed = 4,
                            .crossFade = true}}}},
      .locksBackOnLastRound = true,
      .releaseClip = "de_trigger_fwd",
      .ownPitch = 0.95f,
      .recoil = {.back = "desert_recoil_back", .speed = 6.5f, .wait = 0.06, .returnSpeed = -2.2f},
      .caseWait = 0.05,
      .slideReturns = {.object = "de_017_reload_part",
                       .clip = "de_reload_part_back",
                       .from = 1,
                       .speed = -1,
                       .crossFade = true},
      .boltReturn = 0.095,
      .boltReturnIfRoundsRemain = true,
      .shellsWait = 1.1};
};

// The rocket launcher: its rocket and trigger are its own (bz/). A new
// rocket lies below the tube; its arming waits for its sound.
struct bz {
  // Unlike the grenade of m16, a loaded launcher refuses a further round (loadedRefuses). Arming
  // takes 0.5 after a drag and 0.6 after the button, both longer than the grenade's 0.35 and 0.5.
  // turn and scale are left at their defaults, since this round needs neither the half turn nor
  // the enlargement.
  static constexpr DragRoundRow dragRound{.place = {.copy = "bz_011_bulletB(Clone)",
                                                    .parent = "Bazooka",
                                                    .narrow = {-0.1f, -1.67f},
                                                    .wide = {-0.05f, -3.f},
                                                    .wideFrom = 1.5},
                                          .loadedRefuses = true,
                                          .armAfterDrag = 0.5,
                                          .armAfterButton = 0.6};
};

}  // namespace sets
