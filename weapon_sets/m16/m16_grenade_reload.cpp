/*
 * Opens and closes the breech from a swipe or from StaviKapislu, both held off by waiting().
 * open() throws out a case only when m16_grenade_trigger_script::fired is set, handing over to the
 * ejectCase routine, while close() leaves the case alone. m16_grenade_reloaded is shared with
 * m16_grenade_script, which takes a grenade only while it is true.
 */
#include "weapon_sets/m16/m16_grenade_reload.h"

#include <array>
#include <cmath>

#include "engine/input.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/tilt.h"
#include "weapon_sets/m16/m16_grenade_trigger_script.h"
#include "weapon_sets/parts.h"

namespace {

constexpr const char* kClip = "rel_part_back";
// A swipe is sideways while its direction's up or down part stays below this.
constexpr float kSideways = 0.5f;
constexpr double kCaseOut = 0.2;    // from the opening to the case leaving
constexpr double kCaseFalls = 0.6;  // from then to its sound on the ground
constexpr double kSettle = 0.6;     // the rocking's end to the follower off
constexpr int kLaunchesWithoutAd = 3;
constexpr std::array<mech::TiltStep, 2> kOpening{
    {{.wait = 0.08, .angle = 10, .rate = 0.06f}, {.wait = 0.55, .angle = 0, .rate = 0.12f}}};
constexpr std::array<mech::TiltStep, 2> kClosing{
    {{.wait = 0.14, .angle = 1.25f, .rate = 0.09f}, {.wait = 0.13, .angle = 0, .rate = 0.2f}}};

}  // namespace

void m16_grenade_reload::Start() {
  m16_grenade_reloaded = anim_run = prstDole = false;
  eng::Object* part = look_.object(kObject);
  clips_ = look_.on<eng::Animation>(part, kObject);
  source_ = look_.on<eng::AudioSource>(part, kObject);
  follower_ = look_.component<shakeRotate>("MasterParent");
}

void m16_grenade_reload::OnTouchDown() {
  prstDole = true;
  pressedAt = eng::Input::pointerPosition();
  mech::setEnabled(follower_.get(), true);
  mech::tiltTo<shakeRotate>(0.25f, 0.05f);
}

void m16_grenade_reload::OnTouchUp() {
  mech::setEnabled(follower_.get(), false);
  const glm::vec2 way = eng::Input::pointerPosition() - pressedAt;
  // A tap that does not move has no direction; the zero vector avoids a division by zero and then
  // matches neither the right nor the left branch.
  swipe = glm::length(way) > 0 ? glm::normalize(way) : glm::vec2(0);
  // The limit admits swipes within 30 degrees of sideways: a move of (30, 10) has y about 0.32 and
  // counts, while (30, 20) has about 0.55 and does not.
  if (!waiting() && std::abs(swipe.y) < kSideways) {
    if (swipe.x > 0) {
      if (m16_grenade_reloaded) {
        sound(Locked);
      } else {
        open();
        sound(Gun_Reload_Back);
      }
    } else if (swipe.x < 0) {
      if (m16_grenade_reloaded)
        close();
      else
        sound(Locked);
    }
  }
  prstDole = false;
}

void m16_grenade_reload::StaviKapislu() {
  if (waiting()) return;
  if (m16_grenade_reloaded) {
    close();
    return;
  }
  open();
  sound(Gun_Reload_Back);
}

// A case on its way out, or a launch, holds the breech.
bool m16_grenade_reload::waiting() const { return anim_run || m16_grenade_trigger_script::animRun; }

void m16_grenade_reload::open() {
  m16_grenade_reloaded = true;
  mech::playClip(clips_.get(), kClip, 0, 1, true);
  // Without a spent case the barrel's clip is all that runs: no rocking and no wait.
  if (!m16_grenade_trigger_script::fired) return;
  grenadeClips_ = look_.component<eng::Animation>(sets::m16::dragRound.place.copy);
  StartRoutine("ejectCase", ejectCase());
  StartRoutine("Tilt", mech::jolt<shakeRotate>(kOpening, follower_, kSettle));
  anim_run = true;
  // Cleared so that the next opening ejects nothing, and so that m16_grenade_script::DodajMetak
  // goes on to load instead of clicking.
  m16_grenade_trigger_script::fired = false;
}

void m16_grenade_reload::close() {
  StartRoutine("Tilt", mech::jolt<shakeRotate>(kClosing, follower_, kSettle));
  // The opening clip, run backwards from its end.
  mech::playClip(clips_.get(), kClip, 1, -1, true);
  sound(m16_grenade_script::granade_loaded ? Gun_Reload_Fwd : Gun_Reload_Back);
  m16_grenade_reloaded = false;
}

// The case's clip ends by removing it.
eng::Routine m16_grenade_reload::ejectCase() {
  co_await eng::Seconds(kCaseOut);
  if (m16_grenade_trigger_script::P > kLaunchesWithoutAd) {
    main_init::SarzerReklama();
    m16_grenade_trigger_script::P = 0;
  }
  mech::showSprite(look_.object(kShellPart), false);
  mech::playClip(look_.need(grenadeClips_, "the case's clip player"), "shell_out");
  // Released at 0.2 s, before the case is heard landing at 0.8 s, so the falling case no longer
  // holds up a closing swipe.
  anim_run = false;
  co_await eng::Seconds(kCaseFalls);
  sound(Grenade_Fall);
}
