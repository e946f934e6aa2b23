/*
 * Turns a held trigger into paced shots and plays what follows each one. The hold step OnTouchOver
 * starts PozPucanj, which works the hammer and calls Pucaj; Pucaj tests whether a round may go,
 * fires, and leaves the delayed part to WaitShells and Shells, while the last round goes through
 * lastRound and lastBullet. They work together through flags: orozS::cocked must be set when Pucaj
 * runs, zadnjiMetak tells that the slide is held back, and opalio_single_ne_pucaj_vise keeps a
 * held finger from firing again.
 */
#include "mechanism/main/mguntrigger.h"

#include <string>

#include "engine/input.h"
#include "mechanism/main/clip_script.h"
#include "mechanism/main/drag_go.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/panel_up.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/shared_flags.h"
#include "weapon_kit/shot_feedback.h"

namespace {

bool unlimited() { return main_init::_unlimitAmmo; }
int count() { return bulletsNo::Bullets; }

}  // namespace

eng::OpTable mguntrigger::MakeOps() {
  return {{"OnTouchOver", &mguntrigger::OnTouchOver},
          {"OnTouchUp", &mguntrigger::OnTouchUp},
          {"Pucaj", &mguntrigger::Pucaj},
          {kHalfPull, &mguntrigger::triggerDoPola},
          {kHalfRelease, &mguntrigger::triggerOdPola},
          {"triggerOdPolaDoKraja", &mguntrigger::triggerOdPolaDoKraja},
          {"triggerCeo", &mguntrigger::triggerCeo},
          {kMagazineDisplay, &mguntrigger::GasiMetkove},
          {kRoundsShown, &mguntrigger::BulletsOn},
          {kRoundsHidden, &mguntrigger::BulletsOff},
          {"BulletsAnim", &mguntrigger::BulletsAnim},
          {"HapticsOn", &mguntrigger::HapticsOn},
          {"rafal2", &mguntrigger::rafal2},
          {"rafal13", &mguntrigger::rafal13}};
}

eng::OpUses mguntrigger::MakeUses() {
  return {.messages = {{"Oroz", orozS::kBack},
                       {"Oroz", orozS::kBackSlow},
                       {"rel_button", gizmo::kHideIndicator},
                       {"rel_button", gizmo::kCycleSound}}};
}

// ---- creation ----

void mguntrigger::OnEnable() {
  if (SndEfekti) StartRoutine("mixer", mixer());
  if (lockFree) swipeHoriz::locked = false;
  if (Transp)
    for (size_t k = 0; k < metakIn_.size(); ++k) metakIn_[k] = eng::Find("MetakT" + std::to_string(k + 1));
  cauraEff_ = look_.component<eng::ParticleSystem>("Caure");
  metakEff_ = look_.component<eng::ParticleSystem>("Meci");
  smokeEff_ = look_.component<eng::ParticleSystem>("Smoke");
  smokeC_ = look_.component<eng::ParticleSystem>("SmokeC");
  cauraGO_ = look_.object("Caura");
  bullets_ = look_.object("gui_bullets");
  bta_ = look_.component<eng::Animation>("MasterParent");
  tilt_ = look_.component<shakeRotate>("MasterParent");
  anim2_ = mech::quiet<eng::Animation>("rel_panel");
  slideRelAnim_ = mech::quiet<eng::Animation>("slideRel");
  orozAnimator_ = mech::quiet<eng::Animator>("Oroz");
  anim_ = look_.on<eng::Animation>(&gameObject(), "trigger");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "trigger");
}

void mguntrigger::Start() {
  main_init::ShowTipsOnStart = false;
  pozZvukCaure = true;
  if (SndEfekti) StartRoutine("mixer", mixer());
  if (MuzzleEff) {
    muzzle_ = look_.object("MuzzleGO");
    muzAn_ = look_.on<eng::Animator>(muzzle_.get(), "MuzzleGO");
  }
  mech::setEnabled(look_.need(tilt_, "tilt follower on MasterParent"), false);
  metakCev_ = look_.object("Metak");
  relGO_ = look_.object("rel_button");
  repetirAnimator_ = relGO_ ? relGO_->GetComponent<eng::Animator>() : nullptr;
  relGOAn_ = relGO_ ? relGO_->GetComponent<eng::Animation>() : nullptr;
  if (Transp) spring_ = look_.object("Opruga");

  mech::shared::assaultSilencerOn = false;  // the assault rifle's own silencer
  // These three are process-wide and would otherwise keep what an earlier trigger left, such as a
  // slide still marked as held back.
  gasiti = zadnjiMetak = pucao = false;
  dragGO::silencer_on = false;
  pressed = opalio_cekaj = prstDole = false;
  bulFired = 0;
  P = 0;
  auto* handle = look_.on<gizmo>(relGO_.get(), "rel_button");
  // The held-back position lies 0.03 beyond the handle's XlockMax along x: 0.2 gives 0.23, and
  // without a gizmo it is 0.03.
  BoltPos = glm::vec3((handle ? handle->XlockMax : 0.f) + 0.03f, 0, 0);
  mech::showSprite(cauraGO_.get(), false);

  if (M1911) {
    mech::playState(look_.need(orozAnimator_, "hammer state machine on Oroz"), "orozBack");
    orozS::cocked = true;
  }
  if (OrozFree) StartRoutine("cockLater", cockLater());
}

void mguntrigger::OnDisable() { prstDole = false; }
void mguntrigger::OnDestroy() { prstDole = false; }

// Waits because orozS::Start also writes cocked and clears it unless the trigger is an M1911; set
// at once, the flag could be overwritten and Pucaj would refuse to fire.
eng::Routine mguntrigger::cockLater() {
  co_await eng::Seconds(0.2);
  orozS::cocked = true;
}

eng::Routine mguntrigger::mixer() {
  co_await eng::Seconds(0.5);
  const SettingsFlags& f = main_init::checkKontrole_b;
  const char* group = f[Flag::kForest] ? "Forest" : f[Flag::kCity] ? "City" : "DefaultEff";
  if (aud_) aud_->setOutputGroup(group);
}

// ---- the hold ----

bool mguntrigger::canFire() const {
  return gizmo::OnceReloaded && clip_script::clipGore && count() > 0 && !swipeHoriz::locked;
}

void mguntrigger::OnTouchOver() {
  if (gizmo::prstDole || clip_script::prstDole || swipeHoriz::prstDole || !eng::Input::buttonHeld("Fire1"))
    return;
  double now = eng::Time::time();
  // OnTouchUp leaves nextFire alone, so quick taps are paced as well. With fireRate 0.12, a step
  // taken at 1.00 turns away those up to 1.12.
  if (now <= nextFire) return;
  nextFire = now + fireRate;
  // Only the first accepted step of a hold gets in here. The sequence drops prstDole again, so
  // pullClip plays nothing for later shots of the same hold.
  if (!pressed) {
    if (!canFire()) mech::oneShot(aud_.get(), Locked);
    pressed = true;
    prstDole = true;
  }
  if (Pistol && fullAuto) {
    if (!opalio_cekaj) startSequence();
    return;
  }
  if (opalio_single_ne_pucaj_vise) return;
  // Latched before the sequence starts, because Pucaj may clear it for automatic fire; set
  // afterwards, it could undo that and stop the fire after one shot.
  opalio_single_ne_pucaj_vise = true;
  startSequence();
}

void mguntrigger::startSequence() { StartRoutine("PozPucanj", PozPucanj()); }

bool mguntrigger::openPanelLever() {
  auto* lever = look_.component<swipeHoriz>("lock");
  return lever && lever->openPanel;
}

// Chooses what the hammer does before the shot. Without Oroz the shot is immediate; with it, a
// cocked hammer goes straight to Pucaj and a lowered one has to be raised first, which takes
// doubleAction unless the lever has openPanel set.
eng::Routine mguntrigger::PozPucanj() {
  mech::setEnabled(repetirAnimator_.get(), false);
  if (!Oroz) {
    Pucaj();
    playTrigger("trigger_back");
    co_return;
  }
  auto pullClip = [&](const char* otherwise) {
    if (prstDole) playTrigger(slideBack() ? "trigger_lil" : otherwise);
  };
  if (!openPanelLever()) {
    if (orozS::cocked) {
      pullClip("triggerOdPolaDoKraja");
      Pucaj();
    } else if (!doubleAction) {
      playTrigger("triggerOdPolaDoKraja");
    } else {
      pullClip("trigger_back");
      if (slideBack() || !prstDole) {
        Pucaj();
      } else {
        co_await eng::Seconds(0.02);
        if (eng::Object* hammer = look_.object("Oroz")) eng::SendMessage(hammer, orozS::kBackSlow);
        // Pucaj tests cocked, so it has to be set before the call. The two waits put the shot
        // about 0.08 seconds after the pull.
        orozS::cocked = true;
        prstDole = false;
        co_await eng::Seconds(0.06);
        hammerFwd();
        Pucaj();
      }
    }
  } else if (orozS::cocked) {
    Pucaj();
  } else {
    pullClip("trigger_back");
    if (slideBack()) {
      Pucaj();
    } else {
      co_await eng::Seconds(0.02);
      if (eng::Object* hammer = look_.object("Oroz")) eng::SendMessage(hammer, orozS::kBackSlow);
      co_await eng::Seconds(0.02);
      hammerFwd();
      // Nothing on this path sets cocked, unlike the double-action path above, so Pucaj normally
      // refuses and the hammer only goes through its motion.
      if (!OrozFree) orozS::cocked = false;
      Pucaj();
    }
  }
  prstDole = false;
}

void mguntrigger::hammerFwd() {
  mech::playState(look_.need(orozAnimator_, "hammer state machine on Oroz"), "orozFwd");
}

// ---- the shot ----

void mguntrigger::Pucaj() {
  if (opalio_cekaj) {
    opalio_cekaj = prstDole = false;
    return;
  }
  opalio_cekaj = true;
  // A reference, so the lines below write the member: false lets a held finger fire again, true
  // makes it wait. ak47_lock turns fAutob around: with it, auto_ without fAutob repeats, while
  // fAutob leaves the latch as it was. Pojedinacna comes last and overrides both.
  bool& latch = opalio_single_ne_pucaj_vise;
  if (swipeHoriz::fAutob && !ak47_lock) latch = false;
  if (swipeHoriz::auto_ && !swipeHoriz::fAutob) latch = ak47_lock ? false : true;
  if (Pojedinacna) latch = true;

  // The hammer flag is tested even when Oroz is off, so a gun without a hammer relies on OrozFree
  // to keep it set.
  if (!(gizmo::OnceReloaded && count() >= 1 && !swipeHoriz::locked && orozS::cocked)) {
    if (Oroz && !M1911 && !slideBack()) dropHammerUnlessHeld();
    opalio_cekaj = prstDole = false;
    return;
  }

  mech::setEnabled(repetirAnimator_.get(), false);
  if (Oroz) hammerFwd();
  if (!OrozFree) orozS::cocked = false;

  bool silenced = dragGO::silencer_on;
  if (MuzzleEff) mech::playState(muzAn_.get(), "muzzleEffA");
  mech::oneShot(look_.need(aud_, "sound source on the trigger"), silenced ? SupressedShot : GunShot);
  pucao = true;

  eng::Object* barrel = gameObject().parent();
  if (silenced) {
    mech::playParticles(look_.child(barrel, "eff_pucaj_2"));
  } else {
    mech::playParticles(look_.child(barrel, "eff_pucaj"));
    mech::emit(smokeEff_.get(), 15);
  }
  // These two start neither Shells nor WaitShells, and OnceReloaded is cleared below, so another
  // shot has to wait until that flag is set again.
  bool boltAction = Awp || M07;
  if (!boltAction) mech::emit(smokeC_.get(), 15);

  ++P;
  mech::showSprite(metakCev_.get(), false);
  if (!PanelUp::panelOpen) {
    PanelUp::show(true);
    eng::Log::info("  OTVOREN PANEL  ");
  }

  Recoil r = recoil();
  mech::playClip(look_.need(bta_, "clip player on MasterParent"), r.clip, 0, r.speed);
  if (boltAction) gizmo::OnceReloaded = false;

  mech::shotFeedback();
  if (!boltAction) {
    StartRoutine("Shells", Shells());
    StartRoutine("WaitShells", WaitShells());
  }

  // Read before shotsCount lowers the count: 1 means this shot empties the gun, 2 that one more
  // round is left.
  int before = count();
  if (BoltBack) {
    if (before >= 2) {
      mech::showSprite(metakCev_.get(), false);
      if (!Pistol)
        mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 0, 3.3f, true);
      else if (panelAnim)
        mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 0, 1.3f, true);
      else
        mech::playClip(look_.need(relGOAn_, "clip player on rel_button"), "rel_part_back2");
    } else if (before == 1 && !unlimited()) {
      lastRound(before);
    }
  } else if (!boltAction) {
    mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 0, 3.3f, true);
    mech::showSprite(metakCev_.get(), false);
  }

  // Has to run before shotsCount: GasiMetkove then reads the count from before this shot, so
  // firing with 10 rounds hides MetakT11 and leaves MetakT10 for the next shot.
  barrelSmokeAndDisplay(before);
  shotsCount();
  opalio_cekaj = prstDole = false;
}

// Does no test of its own: Pucaj rules out the M1911 and a held-back slide before the call.
void mguntrigger::dropHammerUnlessHeld() {
  hammerFwd();
  if (!OrozFree) orozS::cocked = false;
}

bool mguntrigger::stayWhereReleased() const {
  eng::Object* handle = relGO_.get();
  auto* g = handle ? handle->GetComponent<gizmo>() : nullptr;
  return g && g->staysWhereReleased;
}

// Leaves the slide open on an empty gun. Where the handle does not stay where released, or has no
// gizmo, objToMove jumps to BoltPos; otherwise the clips on rel_button show the open slide.
void mguntrigger::lastRound(int) {
  mech::setEnabled(repetirAnimator_.get(), false);
  mech::showSprite(metakCev_.get(), false);
  if (relGO_) eng::SendMessage(relGO_.get(), gizmo::kHideIndicator);
  bool stays = stayWhereReleased();
  if (!stays) {
    if (objToMove) objToMove->setLocalPosition(BoltPos);
  } else if (mac10) {
    mech::playClip(look_.need(relGOAn_, "clip player on rel_button"), "rel_part_back2");
    StartRoutine("lastBullet", lastBullet());
  } else if (objToMove) {
    objToMove->setLocalPosition(glm::vec3(0));
  }
  zadnjiMetak = true;
  if (slideRelease) {
    mech::playClip(look_.need(slideRelAnim_, "clip player on slideRel"), "slideUp");
    if (slideRelAnim_) mech::setPitch(slideRelAnim_->object()->GetComponent<eng::AudioSource>(), 1);
    mech::oneShot(aud_.get(), boltCatch);
  }
  StartRoutine("lastBullet", lastBullet());
  if (eng::Object* top = MetakSarzer.get(); top && top->activeSelf() && clip_script::clipGore)
    top->SetActive(false);
}

void mguntrigger::barrelSmokeAndDisplay(int before) {
  ++bulFired;
  if (before == 1) {
    if (Transp && !clip_script::clipGore) BulletsOn();
    // Tested only as the last round goes. With max_bullets at 30 the limit is 57: a first emptied
    // magazine makes 30 and no smoke, a second makes 60, smokes and restarts the tally.
    if (bulFired > 1.9 * bulletsNo::max_bullets && !unlimited()) {
      eng::Object* barrel = gameObject().parent();
      mech::playParticles(look_.child(barrel, "smoke"));
      if (Webley) mech::playParticles(look_.child(barrel, "smoke2"));
      bulFired = 0;
    }
  }
  if (Transp) {
    gasiti = true;
    GasiMetkove();
  }
}

// The last round also clears OnceReloaded, which makes Pucaj refuse until it is set again. Without
// a counter on gui_bullets the static count is changed directly.
void mguntrigger::shotsCount() {
  if (unlimited()) return;
  auto* counter = look_.on<bulletsNo>(bullets_.get(), "gui_bullets");
  if (count() <= 1) {
    gizmo::OnceReloaded = false;
    if (counter)
      counter->set_bulets(0);
    else
      bulletsNo::Bullets = 0;
  }
  if (counter)
    counter->dec_bulets();
  else
    bulletsNo::Bullets = mech::decremented(bulletsNo::Bullets);
}

mguntrigger::Recoil mguntrigger::recoil() const {
  // Built anew on each call, because the Assault row reads dragGO::silencer_on while the table is
  // filled; a static table would keep the first answer.
  const std::pair<bool, Recoil> table[] = {
      {Bereta, {"BeretaRecoil", 1.5f}},
      {Awp, {"trzaj_snip", 1}},
      {HandGun, {"hg_recoil", 1}},
      {Webley, {"webley_recoil", 1}},
      {LWRC, {"LWRC_recoil", 1}},
      {m16, {"m16_recoil", 1}},
      {Uzi, {"uzi_recoil", 1}},
      {Glock, {"glock_recoil", 1}},
      {Desert, {"desert_recoil", 1.3f}},
      {MK2, {"MK2_recoil", 1.2f}},
      {xm8, {"xm8_recoil", 1}},
      {ak47, {"ak47_recoil", 0.7f}},
      {HK417, {"HK417_recoil", 1.1f}},
      {T21, {"t21_recoil", 1}},
      {AA12, {"aa12_recoil", 1}},
      {Assault, {dragGO::silencer_on ? "as_recoil_sil_on" : "as_recoil_sil_off", 1}},
      {Hekler, {"hekler_recoil", 1}},
      {M4Spectre, {"M4Spectre_recoil", 1}},
      {mac10, {"mac10_recoil", 1}},
      {MP7, {"mp7_recoil", 1}},
      {stechkin, {"st_recoil_back", 1}},
      {M07, {"M07_recoil", 1}},
      {pap, {"pap_Recoil", 1}},
      {M05, {"m05_Recoil", 1}},
      {EZ9, {"EZ9_Recoil", 1}},
  };
  for (const auto& [set, r] : table)
    if (set) return r;
  return {"PistolRecoil", 1};
}

// ---- after the shot ----

eng::Routine mguntrigger::WaitShells() {
  // Pucaj has finished by the end of this wait, so count() below means rounds left. With BoltBack
  // and rounds left, the slide starts forward about 0.025 seconds after the shot.
  co_await eng::Seconds(0.009);
  if (!mac10) mech::emit(cauraEff_.get(), 1);
  // With doubleActionOnly the hammer stays down between shots and is cocked here only once the gun
  // is empty.
  if (Oroz && (!doubleActionOnly || count() == 0)) {
    if (eng::Object* hammer = look_.object("Oroz")) eng::SendMessage(hammer, orozS::kBack);
    orozS::cocked = true;
  }
  if (BoltBack) {
    if (count() != 0) {
      co_await eng::Seconds(0.008);
      mech::showSprite(metakCev_.get(), true);
      if (Pistol && !mac10 && relGO_) eng::SendMessage(relGO_.get(), gizmo::kCycleSound);
      co_await eng::Seconds(0.008);
      if (Pistol && panelAnim)
        mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 1, -1, true);
      else if (Pistol)
        mech::playClip(look_.need(relGOAn_, "clip player on rel_button"), "rel_part_fwd2");
      else
        mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 1, -2.5f, true);
    }
  } else {
    // Half the shot interval: at fireRate 0.12 the slide returns about 0.069 seconds after the
    // shot, before the next is due.
    co_await eng::Seconds(fireRate * 0.5);
    mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 1, -2.5f, true);
    if (count() >= 1) mech::showSprite(metakCev_.get(), true);
  }
  if (mac10) {
    co_await eng::Seconds(0.012);
    mech::emit(cauraEff_.get(), 1);
  }
}

eng::Routine mguntrigger::Shells() {
  // With fullAuto the latch opens by itself after one interval; otherwise it stays until OnTouchUp
  // unless Pucaj cleared it.
  if (fullAuto) {
    co_await eng::Seconds(fireRate);
    opalio_single_ne_pucaj_vise = false;
  }
  co_await eng::Seconds(0.65);
  // The sound plays on alternate runs, so a long burst is not one fall per case; a release makes
  // the next one sound.
  if (pozZvukCaure) {
    mech::oneShot(aud_.get(), Shells_falls);
    pozZvukCaure = false;
  } else {
    pozZvukCaure = true;
  }
}

eng::Routine mguntrigger::lastBullet() {
  co_await eng::Seconds(0.03);
  if (stayWhereReleased()) {
    mech::playClip(look_.need(relGOAn_, "clip player on rel_button"), "rel_part_fwd2");
    co_await eng::Seconds(0.01);
    mech::playClip(look_.need(relGOAn_, "clip player on rel_button"), "rel_part_back2");
    co_await eng::Seconds(0.015);
    mech::playClip(look_.need(relGOAn_, "clip player on rel_button"), "rel_part_back2");
  } else if (objToMove) {
    objToMove->setLocalPosition(BoltPos);
  }
  zadnjiMetak = true;
  co_await eng::Seconds(0.025);
  mech::showSprite(metakCev_.get(), false);
}

// ---- the transparent magazine ----

void mguntrigger::GasiMetkove() {
  // A shot sets gasiti and a release clears it, so an update sent between holds leaves the spring
  // alone. BulletsOn puts it at 14 degrees and each turn takes 1.3, so ten turns leave 1.
  if (clip_script::clipGore && !unlimited() && Transp && gasiti)
    if (eng::Object* spring = look_.need(spring_, "Opruga")) spring->rotate(glm::vec3(0, 0, 1), -1.3f);
  if (!Transp) return;  // only a transparent magazine has the round sprites
  int n = count();
  auto hide = [&](int k) {
    if (k < 1 || k > 30) return;
    const std::string name = "MetakT" + std::to_string(k);
    mech::showSprite(look_.need(metakIn_[static_cast<size_t>(k - 1)], name), false);
  };
  // Up to 23 one sprite goes per count, and 0 hides MetakT1. Higher counts can hide up to three at
  // once: 25 hides 26 to 28.
  if (n >= 0 && n <= 23) {
    hide(n + 1);
    return;
  }
  switch (n) {
    case 24:
      hide(25), hide(26);
      break;
    case 25:
      hide(26), hide(27), hide(28);
      break;
    case 26:
      hide(27), hide(28), hide(29);
      break;
    case 27:
      hide(28), hide(29), hide(30);
      break;
    case 28:
      hide(29), hide(30);
      break;
    case 29:
      hide(30);
      break;
    default:
      break;  // 30 or more hide nothing
  }
}

void mguntrigger::BulletsOn() {
  for (auto& o : MeciOff) mech::showSprite(o.get(), true);
  if (Transp && spring_) spring_->setLocalEulerAngles({0, 0, 14});
}

void mguntrigger::BulletsOff() {
  for (auto& o : MeciOff) mech::showSprite(o.get(), false);
}

// ---- release and bursts ----

void mguntrigger::OnTouchUp() {
  // Clearing rafal3 is also what ends the loop in rafal13.
  rafal3 = opalio_cekaj = pressed = gasiti = prstDole = false;
  opalio_single_ne_pucaj_vise = false;
  pozZvukCaure = true;
  mech::oneShot(aud_.get(), LockedReleased);
  if (!Oroz) {
    playTrigger("trigger_idle");
  } else if (gizmo::OnceReloaded) {
    playTrigger(swipeHoriz::locked ? "trigger_idle" : "trigger_idle_half");
  } else {
    playTrigger(slideBack() ? "trigger_lil_back" : "trigger_idle");
  }
}

// Waits between shots, not before the first: two at fireRate 0.12 fall at 0 and 0.12 seconds.
// nextFire is not consulted, but Pucaj still tests each shot, so the hammer must be cocked again
// by then.
eng::Routine mguntrigger::burst(int shots) {
  for (int i = 0; i < shots; ++i) {
    if (i > 0) co_await eng::Seconds(fireRate);
    Pucaj();
  }
}

void mguntrigger::rafal2() { StartRoutine("rafal2", burst(2)); }

void mguntrigger::rafal13() {
  // The trigger is passed as a parameter, not captured: parameters live in the coroutine's frame,
  // while the lambda object is gone once this statement ends and its captures with it.
  StartRoutine("rafal13", [](mguntrigger* t) -> eng::Routine {
    while (t->rafal3) {
      t->Pucaj();
      co_await eng::Seconds(t->fireRate);
    }
  }(this));
}
