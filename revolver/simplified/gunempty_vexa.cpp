/*
 * Runs an ejection from one press: press raises emptytrig for the controller, starts both
 * animations and sets two routines going side by side. gunwait times the rod and the clean-up, and
 * the other sounds the drops.
 */
#include "revolver/simplified/gunempty_vexa.h"

#include "revolver/simplified/guncontrol_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"
#include "weapon_kit/part_kit.h"

namespace {

constexpr double kRodHome = 1, kCasesStop = 0.2;  // the second after the first
constexpr double kFirstDrop = 0.25;

}  // namespace

eng::OpTable gunemptyVexa::MakeOps() {
  return {{"OnTouchDown", &gunemptyVexa::OnTouchDown},
          {"OnTouchUp", &gunemptyVexa::OnTouchUp},
          {"ReloadBack", &gunemptyVexa::ReloadBack},
          {"ReloadFwd", &gunemptyVexa::ReloadFwd}};
}

void gunemptyVexa::Start() {
  anime = gunobj ? gunobj->GetComponent<eng::Animator>() : nullptr;
  anime2 = emptyobj ? emptyobj->GetComponent<eng::Animator>() : nullptr;
  prstDole = false;
}

void gunemptyVexa::press() {
  if (!lockSCVexa::locktrig || guncontrolVexa::metakplustrig || guncontrolVexa::moontrig) return;
  guncontrolVexa::emptytrig = true;
  mech::playState(anime.get(), "gunanime");
  mech::playState(anime2.get(), "emptyanim");
  StartRoutine("gunwait", gunwait());
  // Counted within the press, before the controller can answer emptytrig and clear the chambers.
  // Whatever is not kEmpty counts, so spent cases are heard as well as rounds.
  int occupied = 0;
  for (int n = 1; n <= revolver::kMaxChambers; ++n)
    occupied += guncontrolVexa::bulletState(n) != revolver::kEmpty;
  StartRoutine("shellwait", drops(brojac, occupied, kFirstDrop, [this] {
                 if (Prazni) Prazni->play();
               }));
}

eng::Routine gunemptyVexa::gunwait() {
  co_await eng::Seconds(kRodHome);
  guncontrolVexa::emptytrig = false;
  mech::playState(anime.get(), "gunanime stop");
  mech::playState(anime2.get(), "emptyanim");
  co_await eng::Seconds(kCasesStop);
  mech::playState(anime2.get(), "emptystop");
  // Falls 1 + 0.2 = 1.2 s after the press, 0.2 s later than emptytrig. Until then a metakint above
  // 0 makes the moon clip loader refuse.
  guncontrolVexa::metakint = 0;
  brojac = 0;
}
