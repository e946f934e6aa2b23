/*
 * Runs the double-action pull. Pucaj draws the hammer back through backtrig1 and starts
 * pullSequence, which 0.09 s later raises the fire request, lets the hammer go and turns the
 * cylinder if it is due. The controller then answers the request.
 */
#include "revolver/simplified/trigerscript_vexa.h"

#include "revolver/cylinder_angle.h"
#include "revolver/simplified/backtriger_vexa.h"
#include "revolver/simplified/chamber3d_vexa.h"
#include "revolver/simplified/guncontrol_vexa.h"
#include "revolver/simplified/gunempty_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"

namespace {

constexpr double kFireRequest = 0.09;
constexpr double kButtonReturns = 0.5;

}  // namespace

eng::OpTable trigerscriptVexa::MakeOps() {
  return {{"OnTouchDown", &trigerscriptVexa::OnTouchDown},
          {"OnTouchOver", &trigerscriptVexa::OnTouchOver},
          {"OnTouchUp", &trigerscriptVexa::OnTouchUp},
          {"Pucaj", &trigerscriptVexa::Pucaj},
          {kFireButton, &trigerscriptVexa::TrigerRevolverGUI}};
}

bool trigerscriptVexa::fingerOnPart() {
  return backtrigerVexa::prstDole || lockSCVexa::prstDole || gunemptyVexa::prstDole ||
         chamber3dVexa::prstDole;
}

void trigerscriptVexa::Pucaj() {
  pressed = true;
  chamber3dVexa::spinTap = false;
  if (TrigerAudio) TrigerAudio->play();
  StartRoutine("pullSequence", pullSequence());
  // The hammer's Update needs this time to move: at 60 frames a second, 0.09 s is about five
  // frames, which bring it from rest to about 46 of its 50 degrees.
  backtrigerVexa::backtrig1 = true;
  mech::playState(animeTrigger.get(), "triggeranim");
}

eng::Routine trigerscriptVexa::pullSequence() {
  co_await eng::Seconds(kFireRequest);
  guncontrolVexa::metakminustrig = true;
  backtrigerVexa::backtrig1 = false;
  // A hammer cocked by hand has already turned the cylinder. The turn follows the request with no
  // wait between, so the controller finds the new angle when it serves the shot.
  if (!backtrigerVexa::cock && !lockSCVexa::locktrig)
    guncontrolVexa::metakid =
        revolver::angle::pullTurn(guncontrolVexa::metakid, guncontrolVexa::bulletnumber);
}

void trigerscriptVexa::OnTouchUp() {
  mech::playState(animeTrigger.get(), "triggeriddle");
  pressed = false;
}

// Returns the trigger's animation by itself after 0.5 s, without waiting for OnTouchUp.
eng::Routine trigerscriptVexa::trigWait() {
  Pucaj();
  co_await eng::Seconds(kButtonReturns);
  mech::playState(animeTrigger.get(), "triggeriddle");
}
