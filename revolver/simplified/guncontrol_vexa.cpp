/*
 * Gives the shared controller this set's answers: a fire request is served only with the latch
 * closed, and a shot plays its sound, counts toward the latch's advertisement and gives the
 * feedback.
 */
#include "revolver/simplified/guncontrol_vexa.h"

#include "revolver/simplified/backtriger_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"
#include "weapon_kit/shot_feedback.h"

eng::OpTable guncontrolVexa::MakeOps() {
  return {{"metakplus", &guncontrolVexa::metakplus}, {"metakminus", &guncontrolVexa::metakminus},
          {"moon", &guncontrolVexa::moon},           {"empty", &guncontrolVexa::empty},
          {"ugao", &guncontrolVexa::ugao},           {"flash", &guncontrolVexa::flash}};
}

// The cylinder angle is kept from the simplified revolver shown before.
void guncontrolVexa::Start() {
  main_init::ShowTipsOnStart = false;
  gameObject().setTag("GUNS");
  resetChambers();
}

bool guncontrolVexa::latchOpen() { return lockSCVexa::locktrig; }

void guncontrolVexa::serveFire() {
  if (latchOpen()) return;
  fire = true;
  fireend = false;
  // The cock is used up by the request, so the next trigger pull turns the cylinder again unless
  // the hammer is drawn first.
  backtrigerVexa::cock = false;
  ugao();
}

void guncontrolVexa::shot() {
  play(Pucanj);
  flash();
}

void guncontrolVexa::flash() {
  ++lockSCVexa::BULLETSFORCOM;
  mech::shotFeedback();
}
