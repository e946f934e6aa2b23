/*
 * Runs an ejection as a timed sequence from the press to the rod's return. PrazniAnim checks that
 * nothing else is running, raises the controller's emptytrig, starts the rod and leaves the rest
 * to gunwait, which lowers the request, brings the rain back and ends the run. A double action
 * also counts its spent and live chambers at the press and starts one sound routine for each kind;
 * a single action looks only at the chamber at the gate. animRun stays up for the whole run and
 * turns further presses into refusals.
 */
#include "revolver/full/gunempty.h"

#include <array>
#include <string>

#include "engine/camera.h"
#include "engine/log.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/drag_obj_rev.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/lock_sc.h"
#include "weapon_kit/shared_flags.h"

namespace {

using revolver::kEmpty;

// ---- where the rain effect stands while the rod works, and at rest ----

struct Placement {
  glm::vec3 euler;
  glm::vec3 at;
  bool moves = true;  // false: the position is kept
};

struct RainRow {
  Placement wideEject, wideRest, narrowEject, narrowRest;
};

constexpr RainRow kPythonRain{
    .wideEject = {{-5, 16, 0}, {2.07f, 2.82f, -15.32f}},
    .wideRest = {{0, 16, 0}, {2.07f, 1.77f, -15.32f}},
    .narrowEject = {{8, 352, 0}, {-1.28f, -0.5f, -10}},
    .narrowRest = {{0, 352, 0}, {-1.28f, 0.89f, -10}},
};
constexpr RainRow kSingleActionRain{
    .wideEject = {{5, 335, 0}, {-1.19f, 0.13f, -13.91f}},
    .wideRest = {{0, 335, 0}, {-1.19f, 0.13f, -13.91f}},
    .narrowEject = {{5.5f, 342.06f, 0}, {-3.55f, -1, -15.3f}},
    .narrowRest = {{0, 342, 0}, {-3.28f, 0.12f, -15.21f}},
};
// Where the last value is false the zero position is ignored: on a wide screen the rain only tilts
// from 0 to 10 degrees and back, and stays where it was.
constexpr RainRow kDoubleActionRain{
    .wideEject = {{10, 335, 0}, {0, 0, 0}, false},
    .wideRest = {{0, 335, 0}, {0, 0, 0}, false},
    .narrowEject = {{8, 342.06f, 0}, {-3.55f, -1, -15.3f}},
    .narrowRest = {{0, 342.06f, 0}, {-3.55f, 0.03f, -15.3f}},
};

// The single-precision aspect against the double bound, so that 1.55 is narrow.
bool wideScreen() {
  eng::Camera* cam = eng::Camera::main();
  return cam && static_cast<double>(cam->aspect()) >= 1.55;
}

// The gate's chambers in the order the rod looks at them.
struct GateChamber {
  // A chamber is at the gate when metakid equals its angle exactly. The angles go up by 60 per
  // chamber from 30 for chamber 2, so chamber 4 is at 30 + 2 * 60 = 150, and chamber 1 comes last
  // at 330.
  int angle, chamber;
  const char* log;
};
constexpr std::array<GateChamber, 6> kGate{{{30, 2, "BulletInBarrel 2"},
                                            {90, 3, "BulletInBarrel  3"},
                                            {150, 4, "BulletInBarrel  4"},
                                            {210, 5, "BulletInBarrel  5"},
                                            {270, 6, "BulletInBarrel  6"},
                                            {330, 1, "BulletInBarrel  1"}}};

// The ejection's timetable, from the press.
constexpr double kRequestHeld = 0.22;
// These are times since the press, so each wait in gunwait is the difference of two: the rod
// sounds again 0.32 - 0.22 = 0.10 s after the request is lowered. They must stay in rising order.
constexpr double kRodAgain = 0.32, kRainBack = 0.82, kRodHome = 1.32, kCasesStop = 1.47, kDone = 1.52;
constexpr double kGateRainBack = 0.52, kGateDone = 0.72;
constexpr double kFirstCase = 0.37, kFirstRound = 0.25;

}  // namespace

eng::OpTable gunempty::MakeOps() {
  return {{"OnTouchDown", &gunempty::OnTouchDown},
          {"OnTouchUp", &gunempty::OnTouchUp},
          {"ReloadBack", &gunempty::ReloadBack},
          {"ReloadFwd", &gunempty::ReloadFwd}};
}

void gunempty::OnEnable() {
  if (eng::Object* rain = eng::Find("RainGO")) RainGO = rain;
}

void gunempty::Start() {
  OnEnable();
  // Clears the touch and the run left standing, so the first press is not refused by an old
  // animRun.
  prstDole = animRun = false;
  anime = gunobj ? gunobj->GetComponent<eng::Animator>() : nullptr;
  anime2 = emptyobj ? emptyobj->GetComponent<eng::Animator>() : nullptr;
  own_ = gameObject().GetComponent<eng::AudioSource>();
}

void gunempty::refuse() {
  if (NijeSpusten) NijeSpusten->play();
}

void gunempty::press() {
  // Half cock matters to a single action only. Passing here is not yet an ejection: PrazniAnim
  // still checks the latch and the running loads.
  if (!SingleShot || backtriger::halfcock) {
    PrazniAnim();
    return;
  }
  refuse();
  eng::SendMessage(guncontrol::kObject, guncontrol::kHint, {}, eng::Receiver::Optional);
}

void gunempty::placeRain(bool ejecting) {
  eng::Object* rain = RainGO.get();
  if (!rain) return;
  // Python is tested first, so it decides the row even when SingleShot is set too.
  const RainRow& row = Python ? kPythonRain : SingleShot ? kSingleActionRain : kDoubleActionRain;
  const bool wide = wideScreen();
  const Placement& p =
      ejecting ? (wide ? row.wideEject : row.narrowEject) : (wide ? row.wideRest : row.narrowRest);
  rain->setLocalEulerAngles(p.euler);
  if (p.moves) rain->setLocalPosition(p.at);
}

// Besides answering, this starts the falling-case animation when the chamber at the gate is
// occupied. An empty chamber, or an angle not in the table, gives false and leaves the animation
// alone.
bool gunempty::gateChamberOccupied(bool log) {
  for (const GateChamber& g : kGate) {
    if (guncontrol::metakid != g.angle || guncontrol::bulletState(g.chamber) == kEmpty) continue;
    mech::playState(anime2.get(), "emptyanim");
    if (log) eng::Log::info(g.log);
    return true;
  }
  return false;
}

void gunempty::PrazniAnim() {
  // Loading and ejecting both change the chambers, so neither may start during the other. Nothing
  // has been altered at this point, so a refusal has nothing to undo.
  if (!lockSC::locktrig || animRun || mech::shared::loaderRunning || DragObjRev::animRun) {
    refuse();
    eng::Log::info("Nije spusteno burence");
    return;
  }
  guncontrol::emptytrig = true;
  animRun = true;
  placeRain(true);
  mech::playState(anime.get(), "gunanime");
  eng::Prefs().save();
  mech::oneShot(look_.need(own_, "sound source on the rod"), EjectingRodClip);
  eng::Log::info("EjectingRodClip je  1");
  StartRoutine("gunwait", gunwait());
  if (!SingleShot) {
    mech::playState(anime2.get(), "emptyanim");
    // Counted in the same call that raises the request, before the controller can empty anything.
    // Each comparison adds 0 or 1: three spent, two live and one empty chamber give spent 3 and
    // live 2.
    int spent = 0, live = 0;
    for (int n = 1; n <= revolver::kMaxChambers; ++n) {
      spent += guncontrol::bulletState(n) == revolver::kSpent;
      live += guncontrol::bulletState(n) == revolver::kLive;
    }
    StartRoutine("shellwait", drops(brojac, spent, kFirstCase, [this] {
                   if (Prazni) Prazni->play();
                 }));
    StartRoutine("bulletwait",
                 drops(brojac2, live, kFirstRound, [this] { mech::oneShot(own_.get(), Puni); }));
    return;
  }
  if (auto* pin = look_.component<eng::Animation>("IglaBurence")) mech::playClip(pin, "extractShell");
  if (!gateChamberOccupied(true)) eng::Log::info("!!!  EMPTY BARREL  !!!");
}

eng::Routine gunempty::gunwait() {
  co_await eng::Seconds(kRequestHeld);
  // The request is lowered well before the run ends, while animRun goes on blocking new presses.
  guncontrol::emptytrig = false;
  if (SingleShot) {
    co_await eng::Seconds(kGateRainBack - kRequestHeld);
    placeRain(false);
    co_await eng::Seconds(kGateDone - kGateRainBack);
    mech::playState(anime.get(), "gunanime stop");
    gateChamberOccupied(false);
    brojac = brojac2 = 0;
    eng::Log::info("metakint je " + std::to_string(guncontrol::metakint));
    mech::playState(anime2.get(), "emptystop");
    animRun = false;
    co_return;
  }
  co_await eng::Seconds(kRodAgain - kRequestHeld);
  mech::oneShot(own_.get(), EjectingRodClip);
  eng::Log::info("EjectingRodClip je  2");
  co_await eng::Seconds(kRainBack - kRodAgain);
  placeRain(false);
  co_await eng::Seconds(kRodHome - kRainBack);
  mech::playState(anime.get(), "gunanime stop");
  mech::playState(anime2.get(), "emptyanim");
  // The whole cylinder has been thrown out, so the occupied count goes straight to zero. The
  // single action's branch leaves it alone, because guncontrol::ejectAtGate takes off one per
  // chamber.
  guncontrol::metakint = 0;
  eng::Log::info("metakint 0");
  brojac = brojac2 = 0;
  eng::Log::info("metakint je " + std::to_string(guncontrol::metakint));
  co_await eng::Seconds(kCasesStop - kRodHome);
  mech::playState(anime2.get(), "emptystop");
  co_await eng::Seconds(kDone - kCasesStop);
  // Cleared last, so the next ejection can start only 1.52 s after the press, or 0.72 s on a
  // single action.
  animRun = false;
}
