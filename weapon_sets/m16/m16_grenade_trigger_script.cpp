/*
 * Launches a grenade from a held trigger and keeps one lying beside the gun. The hold handler
 * passes the fire-rate gate and gives the clicks, then Pucaj decides whether a launch may start.
 * WaitAnim runs the launch on timed waits and starts Explode for the late sound. The static flags
 * fired, animRun and granade_loaded carry the state between these steps, and animRun keeps
 * launches from overlapping.
 */
#include "weapon_sets/m16/m16_grenade_trigger_script.h"

#include "engine/input.h"
#include "engine/random.h"
#include "engine/time.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_sets/m16/m16_grenade_reload.h"
#include "weapon_sets/parts.h"

namespace {

constexpr double kKicks = 0.01;      // from the press to the kick
constexpr double kLeaves = 0.4;      // from the kick to the grenade leaving
constexpr double kSettles = 0.75;    // from then to the breech being free again
constexpr double kExplodes = 1.5;    // from the grenade leaving to its explosion
constexpr double kNewGrenade = 1.5;  // each check's wait before it lays a new grenade

const sets::LoosePlace& grenadePlace() { return sets::m16::dragRound.place; }

}  // namespace

void m16_grenade_trigger_script::OnEnable() {
  recoil_ = look_.component<eng::Animation>("MasterParent");
  follower_ = look_.component<shakeRotate>("MasterParent");
}

void m16_grenade_trigger_script::Start() {
  P = 0;
  fired = animRun = false;
  clips_ = look_.on<eng::Animation>(&gameObject(), kObject);
  source_ = look_.on<eng::AudioSource>(&gameObject(), kObject);
  sets::layLoose(grenadePlace(), granade);
}

void m16_grenade_trigger_script::layIfGone() {
  StartRoutine("NewGrenade", sets::layIfGone(grenadePlace(), granade, kNewGrenade));
}

void m16_grenade_trigger_script::Update() { layIfGone(); }

void m16_grenade_trigger_script::trigger(double from, float speed) {
  mech::playClip(clips_.get(), "trigger_back", from, speed, true);
}

// The launcher's source is set to each sound in turn.
void m16_grenade_trigger_script::sound(const std::shared_ptr<eng::AudioClip>& clip, float at) {
  eng::AudioSource* s = source_.get();
  if (!s) return;
  s->setClip(clip);
  s->setPitch(at);
  s->play();
}

void m16_grenade_trigger_script::OnTouchOver() {
  if (!eng::Input::buttonHeld("Fire1")) return;
  const double now = eng::Time::time();
  if (now <= nextFire) return;
  // The gate moves on before the breech check, so a try blocked by a finger there still costs an
  // interval, 0.15 s by default; pressed stays unset, so the clicks come later.
  nextFire = now + fireRate;
  if (m16_grenade_reload::prstDole) return;
  if (!pressed) {
    if (main_init::_unlimitAmmo) {
      m16_grenade_script::granade_loaded = true;
      // WaitAnim changes fired and granade_loaded only after its first wait, so this launch causes
      // no click below, and animRun turns the second Pucaj away.
      Pucaj();
    }
    pressed = true;
    trigger(0, 1);
    for (bool unmet : {fired, m16_grenade_reload::m16_grenade_reloaded, !m16_grenade_script::granade_loaded})
      if (unmet) mech::oneShot(source_.get(), Locked);
  }
  // Tried at each opening of the gate, so a loaded launcher held on an open breech launches once
  // it closes.
  Pucaj();
}

void m16_grenade_trigger_script::OnTouchUp() {
  trigger(1, -1);
  pressed = false;
}

void m16_grenade_trigger_script::DodajMoon() {
  OnTouchOver();
  eng::Log::info("DodajMoon");
}

void m16_grenade_trigger_script::PrstGore() {
  eng::Log::info("PrstGore");
  OnTouchUp();
}

void m16_grenade_trigger_script::Pucaj() {
  if (animRun || m16_grenade_reload::m16_grenade_reloaded || !m16_grenade_script::granade_loaded) return;
  StartRoutine("WaitAnim", WaitAnim());
  animRun = true;
}

eng::Routine m16_grenade_trigger_script::WaitAnim() {
  co_await eng::Seconds(kKicks);
  fired = true;
  mech::setEnabled(follower_.get(), false);
  mech::playClip(look_.need(recoil_, "clip player on MasterParent"), "m16_granade_recoil", 0, 0.55f);
  m16_grenade_script::granade_loaded = false;
  co_await eng::Seconds(kLeaves);
  mech::playParticles(look_.child(gameObject().parent(), "eff_pucaj_2"));
  if (fired) {
    trigger(1, -1);
    pressed = false;
  }
  // Pitch 1 undoes the random pitch an earlier explosion left on this source.
  sound(Grenade_Launch, 1);
  ++P;
  mech::showSprite(look_.object(grenadePlace().copy), false);
  layIfGone();
  // Runs apart from this routine, so animRun drops 1.16 s after the launch starts and the
  // explosion follows at 1.91 s.
  StartRoutine("Explode", Explode());
  co_await eng::Seconds(kSettles);
  mech::setEnabled(follower_.get(), true);
  animRun = false;
}

eng::Routine m16_grenade_trigger_script::Explode() {
  co_await eng::Seconds(kExplodes);
  pitch = eng::Random::between(0.8f, 1.2f);
  sound(Grenade_Explode, pitch);
}
