// The part classes of every control set, as the game names them: each is its
// role's class template over itself and its set (sets.h), so each keeps its
// own process-wide fields, and gives those fields the names its set uses.
// A part that is truly a set's own lives in the set's folder (as_silencer,
// m16_panel_up_down_open_close, mp_gunstock, mp_handle, hg_bullet_script,
// the pump shotgun's pump).
#pragma once

#include <memory>

#include "engine/audio.h"
#include "weapon_sets/counter.h"
#include "weapon_sets/drag_round.h"
#include "weapon_sets/hammer.h"
#include "weapon_sets/magazine.h"
#include "weapon_sets/safety.h"
#include "weapon_sets/sets.h"
#include "weapon_sets/slide.h"
#include "weapon_sets/sp/sp_pump.h"
#include "weapon_sets/trigger.h"
#include "weapon_sets/tube_counter.h"

// One part class: its role, its set, and the names it gives its fields.
#define SETS_PART(Name, Role, Set, ...)             \
  class Name : public sets::Role<Name, sets::Set> { \
    ENG_COMPONENT(Name)                             \
   public:                                          \
    __VA_ARGS__                                     \
  };

using AudioClipRef = std::shared_ptr<eng::AudioClip>&;

// ---- hg ----
SETS_PART(NoOfBullets, Counter, hg, static inline int& Bullets_HG = count;)
SETS_PART(hg_clip_button_script, Magazine, hg, static inline bool& click = seated;
          AudioClipRef Clip_Out = clip_out; AudioClipRef Clip_In = clip_in;)
SETS_PART(hg_lock_script, TwoStateSafety, hg, AudioClipRef Lock = cock;)
SETS_PART(hg_reload_script, Slide, hg, static inline bool& reloaded = back;
          static inline bool& OnceReloaded = chambered; AudioClipRef Clip_Back = Gun_Reload_Back;
          AudioClipRef Clip_Fwd = Gun_Reload_Fwd; AudioClipRef Bullets_falls = Bull_Fall;)
SETS_PART(back_trigger, Hammer, hg, static inline bool& click = cocked;)
SETS_PART(hg_trigger, Trigger, hg, static inline bool& click = perPress; AudioClipRef GUN_FIRE = GunShot;)

// ---- gl ----
SETS_PART(glock_bullets, Counter, gl, static inline int& Bullets_Gl = count;)
SETS_PART(gl_clip_button_script, Magazine, gl, static inline bool& ClickGl = seated;
          AudioClipRef Clip_Down = clip_out; AudioClipRef Clip_Up = clip_in;)
SETS_PART(gl_reload_script, Slide, gl, static inline bool& gl_reload = back;
          static inline bool& gl_OnceReloaded = chambered; AudioClipRef Reload_Back = Gun_Reload_Back;
          AudioClipRef Reload_Fwd = Gun_Reload_Fwd; AudioClipRef Bullets_falls = Bull_Fall;)
SETS_PART(gl_triggerscript, Trigger, gl, static inline bool& gl_click = perPress;
          AudioClipRef GUN_FIRE = GunShot;)

// ---- be ----
SETS_PART(bereta_bullets, Counter, be, static inline int& Bullets_Be = count;)
SETS_PART(be_clip_script, Magazine, be, static inline bool& be_click = seated;)
SETS_PART(be_lock_script, TwoStateSafety, be, static inline bool& be_locked = locked;
          static inline bool& be_fire = fire; AudioClipRef Lock = cock;)
SETS_PART(be_reload_script, Slide, be, static inline bool& be_reloaded = back;
          static inline bool& be_OnceReloaded = chambered; AudioClipRef Bullets_falls = Bull_Fall;)
SETS_PART(be_back_trigger, Hammer, be, static inline bool& be_trigger_ = cocked;)
SETS_PART(be_trigger, Trigger, be, static inline bool& be_click = perPress; AudioClipRef GUN_FIRE = GunShot;)

// ---- uz ----
SETS_PART(uzi_bullets, Counter, uz, static inline int& Bullets_uzi = count;)
SETS_PART(uz_clip_button, Magazine, uz, static inline bool& uz_clip = seated;)
// Its sound is `locked`: the flag is `uz_locked`.
SETS_PART(uz_lock, TwoStateSafety, uz, static inline bool& uz_locked = TwoStateSafety::locked;
          static inline bool& uz_fire = fire; AudioClipRef locked = cock;)
SETS_PART(uz_reload_script, Slide, uz, static inline bool& uz_reloaded = back;
          static inline bool& uz_OnceReloaded = chambered;)
SETS_PART(uz_trigger, Trigger, uz, static inline bool& uz_clicked = perPress;)

// ---- as ----
SETS_PART(assault_bullets, Counter, as, static inline int& Bullets_AR = count;)
SETS_PART(as_clip_button, Magazine, as, static inline bool& as_clip = seated;)
SETS_PART(as_lock, Selector, as, static inline bool& as_locked = locked; static inline bool& as_semi = first;
          static inline bool& as_auto = second; static inline bool& as_round = round;)
SETS_PART(as_reload_script, Slide, as, static inline bool& as_reloaded = back;
          static inline bool& as_OnceReloaded = chambered;)
SETS_PART(as_trigger, Trigger, as, static inline bool& as_clicked = perPress;)

// ---- ak ----
SETS_PART(ak47_bullets, Counter, ak, static inline int& Bullets_AK = count;)
SETS_PART(ak_clip_button, Magazine, ak, static inline bool& ak_clip = seated;)
SETS_PART(ak_lock, Selector, ak, static inline bool& ak_locked = locked; static inline bool& ak_auto = first;
          static inline bool& ak_semi = second; static inline bool& ak_round = round;)
SETS_PART(ak_reload_script, Slide, ak, static inline bool& ak_reloaded = back;
          static inline bool& ak_OnceReloaded = chambered; static inline bool& pDole = finger;
          AudioClipRef Bulls_Fall = Bull_Fall;)
SETS_PART(ak_trigger, Trigger, ak, static inline bool& ak_clicked = perPress;)

// ---- he ----
SETS_PART(hekler_bullets, Counter, he, static inline int& Bullets_HE = count;)
SETS_PART(he_clip_button, Magazine, he, static inline bool& he_clip = seated;)
SETS_PART(he_lock, Selector, he, static inline bool& he_locked = locked; static inline bool& he_semi = first;
          static inline bool& he_auto = second; static inline bool& he_round = round;)
SETS_PART(he_reload_script, Slide, he, static inline bool& he_reloaded = back;
          static inline bool& he_OnceReloaded = chambered;)
SETS_PART(he_trigger, Trigger, he, static inline bool& he_clicked = perPress;)

// ---- t21 ----
SETS_PART(t21_bullets, Counter, t21, static inline int& Bullets_T21 = count;)
SETS_PART(t21_clip_button, Magazine, t21, static inline bool& t21_clip = seated;)
SETS_PART(t21_lock, Selector, t21, static inline bool& t21_locked = locked;
          static inline bool& t21_semi = first; static inline bool& t21_auto = second;
          static inline bool& t21_round = round;)
SETS_PART(t21_reload_script, Slide, t21, static inline bool& t21_reloaded = back;
          static inline bool& t21_OnceReloaded = chambered; AudioClipRef Bullets_falls = Bull_Fall;)
SETS_PART(t21_trigger, Trigger, t21, static inline bool& t21_clicked = perPress;)

// ---- mp ----
SETS_PART(mp7_bullets, Counter, mp, static inline int& Bullets_MP7 = count;)
SETS_PART(mp_clip_script, Magazine, mp, static inline bool& mp_clip = seated;)
SETS_PART(mp_lock, Selector, mp, static inline bool& mp_locked = locked; static inline bool& mp_semi = first;
          static inline bool& mp_auto = second; static inline bool& mp_round = round;)
SETS_PART(mp_reload, Slide, mp, static inline bool& mp_reloaded = back;
          static inline bool& mp_OnceReloaded = chambered;)
SETS_PART(mp_trigger, Trigger, mp, static inline bool& mp_clicked = perPress;)

// ---- awp ----
SETS_PART(awp_bullets, Counter, awp, static inline int& Bullets_Awp = count;)
SETS_PART(awp_clip_button, Magazine, awp, static inline bool& awp_clip = seated;)
SETS_PART(awp_reload, ManualAction, awp, static inline bool& reload_part_back = back;
          static inline bool& awp_Once_Reloaded = chambered; AudioClipRef Shell = caseFalls;
          AudioClipRef Bullet = roundFalls; void forwardDone(); void backDone();)
SETS_PART(awp_trigger, ManualTrigger, awp, static inline bool& awp_clicked = fired;)

// ---- wn ----
SETS_PART(winchester_bullets, TubeCounter, wn, static inline int& Bullets_Win = count;
          static inline bool& full_wn = full;)
SETS_PART(wn_back_trigger, Hammer, wn, static inline bool& wn_b_trigger = cocked;)
SETS_PART(wn_reload_part, ManualAction, wn, static inline bool& reload_part_back = back;
          static inline bool& wn_OnceReloaded = chambered; AudioClipRef Shells_falls = caseFalls;
          AudioClipRef Bullet_falls = roundFalls; void forwardDone(); void backDone();
          static eng::OpUses MakeUses();)
SETS_PART(wn_trigger, ManualTrigger, wn, static inline bool& wn_clicked = fired;
          std::string& wn_015_bullet = looseRound;)
SETS_PART(wn_bullet, LooseRound, wn, static inline bool& wn_shell_anim_run = loading;)

// ---- sp ----
SETS_PART(spas_bullets, TubeCounter, sp, static inline int& Bullets_SP = count;
          static inline bool& full_sp = full;)
SETS_PART(sp_lock, TwoStateSafety, sp, static inline bool& sp_locked = locked;
          static inline bool& sp_fire = fire; AudioClipRef Lock = cock;)
SETS_PART(sp_trigger, ManualTrigger, sp, static inline bool& sp_clicked = fired;
          static inline bool& sp_shooted = shooted; std::string& sp_010_bullet = looseRound;)
SETS_PART(sp_bullet, LooseRound, sp, static inline bool& wn_shell_anim_run = loading; void loadBegins();)

// ---- m16 ----
SETS_PART(m16_bullets, Counter, m16, static inline int& Bullets_M16 = count;)
SETS_PART(m16_clip_script, Magazine, m16, static inline bool& m16_clip = seated;
          AudioClipRef ClipDown = clip_out; AudioClipRef ClipUp = clip_in;)
SETS_PART(m16_lock, TwoStateSafety, m16, static inline bool& m16_locked = locked;
          static inline bool& m16_fire = fire; std::shared_ptr<eng::AudioClip> Panel_Open_Closed;)
SETS_PART(m16_reload_script, Slide, m16, static inline bool& m16_reloaded = back;
          static inline bool& m16_OnceReloaded = chambered; AudioClipRef Bullet_Fall = Bull_Fall;)
SETS_PART(m16_trigger, Trigger, m16, static inline bool& m16_clicked = perPress;)
SETS_PART(
    m16_grenade_script, DragRound, m16, static void created() {} static bool mayLoad();
    void loadBegun() {} void seated(); void armed(); void DodajMetak(); eng::Routine ShowShellPart();)

// ---- bz ----
SETS_PART(
    bz_bullet, DragRound, bz, static inline bool bz_loaded = false;  // armed: the trigger launches it
    static void created(); static bool mayLoad() { return true; } void loadBegun();
    void seated() {} void armed(); void DodajMetak();)

// ---- de ----
SETS_PART(de_bullets, Counter, de, static inline int& Bullets_de = count;)
SETS_PART(de_clip_script, Magazine, de, static inline bool& de_click = seated;)
SETS_PART(de_lock_script, TwoStateSafety, de, static inline bool& de_locked = locked;
          static inline bool& de_fire = fire; AudioClipRef Lock = cock;)
SETS_PART(de_reload_script, Slide, de, static inline bool& de_reloaded = back;
          static inline bool& de_OnceReloaded = chambered; AudioClipRef Bullets_falls = Bull_Fall;)
SETS_PART(de_back_trigger, Hammer, de, static inline bool& de_trigger = cocked;)
SETS_PART(de_trigger_script, Trigger, de, static inline bool& de_clicked = perPress;
          AudioClipRef GUN_FIRE = GunShot;)
