/*
 * Serves the fire, eject and load requests of the cylinder controller and adds the hint hand and
 * the rain placement. A double action passes its requests to the inherited chamber stepping, while
 * a single action loads and ejects mostly through ugaoSingle, which works on the one chamber that
 * the angle metakid puts at the gate. Static flags link the steps: prazniMetak turns the next gate
 * step into an ejection and fire turns it into a shot. The hint hand reads the chamber counts with
 * the latch, hammer and gate flags, and takes the first matching row of a table.
 */
#include "revolver/full/guncontrol.h"

#include <climits>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/drag_obj_rev.h"
#include "revolver/full/lock_sc.h"
#include "revolver/full/trigerscript.h"
#include "shell/debug_console.h"
#include "weapon_kit/bullets_no.h"

namespace {

using revolver::kEmpty;
using revolver::kLive;
using revolver::kSpent;

constexpr const char* kHintTemplate = "HelpMeS";
constexpr double kHintDelay = 0.045;  // the gate check answers in 0.02 s
constexpr double kHintShown = 0.44;
constexpr double kRainLater = 0.2;
constexpr double kBulletFalls = 0.55, kShellFalls = 0.6;
constexpr double kGateEjectDelay = 0.02;

// ---- the hint hand ----

enum class Tri { Any, Yes, No };

// Any accepts both values, Yes needs true and No needs false.
bool holds(Tri t, bool v) { return t == Tri::Any || (t == Tri::Yes) == v; }

// Both ends are inclusive and an end left out is open, so {.max = 0} means none and {.min = 6,
// .max = 6} means exactly six.
struct Range {
  int min = INT_MIN, max = INT_MAX;
  bool holds(int v) const { return v >= min && v <= max; }
};

// A field left out matches anything, so the order of the rows decides between overlapping ones.
// With the gate closed, the hammer uncocked at half cock, the gate chamber filled, no live round
// and three chambers occupied, both the fourth and the fifth row fit; the fourth wins and the hand
// points at helpGate.
struct HintRow {
  Tri open = Tri::Any, cocked = Tri::Any, half = Tri::Any, gateFilled = Tri::Any;
  Range live = {}, occupied = {}, modularRounds = {};
  glm::vec2 guncontrol::*point = nullptr;  // where the hand goes; none: it stays
  const char* state = nullptr;             // none: no hint at all
};

// The first row that matches chooses where the hand points and how it moves.
// clang-format off
constexpr HintRow kHints[] = {
    {.open = Tri::Yes, .cocked = Tri::Yes, .modularRounds = {.min = 1}, .point = &guncontrol::helpGate, .state = "HelpUp"},
    {.open = Tri::No, .cocked = Tri::Yes, .gateFilled = Tri::Yes, .live = {.min = 1}, .point = &guncontrol::helpBarrel,
     .state = "HelpInv"},
    {.open = Tri::No, .cocked = Tri::Yes, .gateFilled = Tri::No, .live = {.min = 1}, .state = "HelpInv"},
    {.open = Tri::No, .cocked = Tri::No, .live = {.max = 0}, .point = &guncontrol::helpGate, .state = "HelpDown"},
    {.half = Tri::Yes, .gateFilled = Tri::Yes, .live = {.max = 5}, .occupied = {.max = 5}, .point = &guncontrol::helpBarrel,
     .state = "HelpDown"},
    {.half = Tri::Yes, .gateFilled = Tri::Yes, .live = {.min = 0, .max = 0}, .occupied = {.min = 6, .max = 6},
     .point = &guncontrol::helpEmpty, .state = "HelpEmpty"},
    {.open = Tri::Yes, .half = Tri::Yes, .gateFilled = Tri::Yes, .point = &guncontrol::helpGate, .state = "HelpUp"},
    {.open = Tri::No, .cocked = Tri::No, .half = Tri::Yes, .gateFilled = Tri::Yes, .point = &guncontrol::helpHammer,
     .state = "HelpCurve"},
    {.open = Tri::No, .cocked = Tri::Yes, .half = Tri::Yes, .gateFilled = Tri::Yes},
    {.open = Tri::No, .half = Tri::Yes, .gateFilled = Tri::No, .point = &guncontrol::helpGate, .state = "HelpDown"},
    {.open = Tri::Yes, .half = Tri::Yes, .gateFilled = Tri::No, .point = &guncontrol::helpBullet, .state = "HelpBullet"},
    {.open = Tri::No, .half = Tri::No, .live = {.max = 0}, .occupied = {.max = 5}, .point = &guncontrol::helpGate,
     .state = "HelpDown"},
    {.half = Tri::No, .point = &guncontrol::helpHammer, .state = "HelpCurve"},
};
// clang-format on

// The first row that matches, or nothing when it shows no hint.
const HintRow* chooseHint(int live, int occupied) {
  const bool open = lockSC::locktrig, cocked = backtriger::cock, half = backtriger::halfcock,
             filled = chamber3d::Popunjeno;
  // A matching row without a state ends the search with null as well; the rows after it are not
  // tried.
  for (const HintRow& row : kHints)
    if (holds(row.open, open) && holds(row.cocked, cocked) && holds(row.half, half) &&
        holds(row.gateFilled, filled) && row.live.holds(live) && row.occupied.holds(occupied) &&
        row.modularRounds.holds(bulletsNo::Bullets))
      return row.state ? &row : nullptr;
  return nullptr;
}

// ---- the view rig ----

struct RainPlace {
  // Turn about the y axis in degrees; place sets the x and z angles to 0.
  float angle;
  glm::vec3 at;
};

struct RainRow {
  RainPlace wide, narrow;
};

constexpr RainRow kPythonRain{.wide = {16, {2.07f, 1.77f, -15.32f}}, .narrow = {352, {-1.28f, 0.89f, -10}}};
constexpr RainRow kSingleActionRain{.wide = {335, {-1.19f, 0.13f, -13.91f}},
                                    .narrow = {342, {-3.28f, 0.12f, -15.21f}}};
constexpr RainRow kDoubleActionRainEnabled{.wide = {335, {-1.94f, 0, -14.26f}},
                                           .narrow = {342.06f, {-3.55f, 0.03f, -15.3f}}};
// Used from Start only. The delayed step begun in OnEnable later moves a double action to the
// enabled row. The narrow halves are equal, so the two rows differ on wide screens alone.
constexpr RainRow kDoubleActionRainCreated{.wide = {29.63f, {-9.67f, -3.7f, -5}},
                                           .narrow = {342.06f, {-3.55f, 0.03f, -15.3f}}};
constexpr glm::vec3 kPythonBarrelRain{-0.63f, 0.7f, 10}, kBarrelRain{-0.5f, 0.95f, 10};

// The single-precision aspect against the double bound, so that 1.55 is narrow.
bool wideScreen() {
  // Without a main camera the screen counts as narrow. 1.55 held as a float is about 1.54999995,
  // just under the double; 16:9, about 1.78, is wide and 3:2 is narrow.
  eng::Camera* cam = eng::Camera::main();
  return cam && static_cast<double>(cam->aspect()) >= 1.55;
}

// The object must not be null; the callers return early when the rain is not found.
void place(eng::Object* o, const RainRow& row) {
  const RainPlace& p = wideScreen() ? row.wide : row.narrow;
  o->setLocalEulerAngles({0, p.angle, 0});
  o->setLocalPosition(p.at);
}

}  // namespace

eng::OpTable guncontrol::MakeOps() {
  return {{"metakplus", &guncontrol::metakplus},
          {"metakminus", &guncontrol::metakminus},
          {"moon", &guncontrol::moon},
          {"empty", &guncontrol::empty},
          {"ugao", &guncontrol::ugao},
          {"ugaoSingle", &guncontrol::ugaoSingle},
          {"ZvukPucnja", &guncontrol::ZvukPucnja},
          {"flash", &guncontrol::flash},
          {"eff", &guncontrol::eff},
          {kHint, &guncontrol::PozHelp},
          {"vibrate2", &guncontrol::vibrate2}};
}

// Mirrors the SendMessage calls in flash, ugaoSingle and NeedHelp, so a change to one of those
// belongs here too.
eng::OpUses guncontrol::MakeUses() {
  return {.messages = {{trigerscript::kObject, trigerscript::kShotReceiver},
                       {DragObjRev::kRound, DragObjRev::kRefusedAtGate},
                       {chamber3d::kObject, chamber3d::kGateCheck}}};
}

// ---- creation ----

void guncontrol::OnEnable() {
  placeRain(false);
  StartRoutine("BarrelRainPos", BarrelRainPos());
}

void guncontrol::Start() {
  main_init::ShowTipsOnStart = singleShot;
  // Static values outlive the component. Without these resets a new weapon would start with the
  // previous one's chamber angle, shot count and perhaps a pending gate ejection.
  metakid = revolver::angle::kFirstChamber;
  helpAnimRun = false;
  NoOfShots = 0;
  prazniMetak = false;
  placeRain(true);
  mainAudio = gameObject().GetComponent<eng::AudioSource>();
  resetChambers();
}

// ---- the set's hooks ----

bool guncontrol::latchOpen() { return lockSC::locktrig; }

// With the latch open the request is dropped before fire is raised. On a single action without
// backtrig1, fire is raised but ugao is not called, so the next gate step can find the flag.
void guncontrol::serveFire() {
  if (latchOpen()) return;
  fire = true;
  if (!singleShot || backtriger::backtrig1) ugao();
}

void guncontrol::serveEject() {
  if (singleShot) {
    // Stopping the earlier wait first means that two requests within 0.02 s end in one gate step,
    // not two.
    StopRoutine("emptywaitSingle");
    StartRoutine("emptywaitSingle", emptywaitSingle());
  } else {
    restartEjection();
  }
}

void guncontrol::loadRound() {
  if (!singleShot) {
    // A single action chooses its route by bulletnumberInt instead: kMaxChambers goes to the gate
    // step, 5 goes to ugao, and any other value does nothing here.
    loadNextChamber();
  } else if (bulletnumberInt == revolver::kMaxChambers) {
    ugaoSingle();
  } else if (bulletnumberInt == 5) {
    ugao();
  }
}

bool guncontrol::clicksOnEmpty() const { return !backtriger::cock; }

void guncontrol::firedLive() { backtriger::cock = false; }

// ---- the shot ----

void guncontrol::shot() {
  // lockSC::opening reads this count and zeroes it when it reaches the latch's threshold.
  ++NoOfShots;
  ZvukPucnja();
  flash();
}

void guncontrol::ZvukPucnja() {
  // A missing source only silences the shot; shot still goes on to flash.
  eng::AudioSource* s = look_.need(Pucanj, "shot sound source Pucanj");
  if (!s) return;
  s->setPitch(eng::Random::between(0.95f, 1.05f));
  s->setVolume(1);
  s->play();
}

void guncontrol::flash() {
  // The muzzle effect is asked for by message and the shake is played directly, so either can be
  // absent without stopping the other.
  eng::SendMessage(trigerscript::kObject, trigerscript::kShotReceiver, {}, eng::Receiver::Optional);
  if (auto* shake = look_.on<eng::Animation>(look_.need(GlavniGO, "weapon object GlavniGO"), "GlavniGO"))
    mech::playClip(shake, "gunshake");
}

void guncontrol::eff() { revolver::muzzleEffect(*this, look_); }

// ---- the loading gate ----

void guncontrol::ugaoSingle() {
  // An angle of 0 is replaced by the first gate angle before the chamber is worked out.
  if (metakid == 0) {
    metakid = revolver::angle::kFirstGate;
    eng::Log::info("0 !?");
  }
  // Wraps from the last gate angle back to the first, except while bulletnumberInt equals
  // kMaxChambers.
  if (metakid == revolver::angle::kLastGate && bulletnumberInt != revolver::kMaxChambers) {
    metakid = revolver::angle::kFirstGate;
    eng::Log::info(" ++");
  }
  const int n = revolver::angle::chamberAtGate(metakid);
  if (n == 0) return;
  // Ejection is tested before firing and loading, so a pending one wins the step. ejectAtGate
  // lowers the flag even when the chamber was already empty.
  if (prazniMetak) {
    ejectAtGate(n);
    return;
  }
  if (fire) {
    // A fire request served between a load request and its load.
    const bool cocked = backtriger::cock;
    // firedLive clears the cock flag, so the value saved above is put back to leave the hammer as
    // it stood before this shot.
    fireChamber(n);
    backtriger::cock = cocked;
    return;
  }
  // Only an empty chamber takes a round. A spent case blocks loading just as a live round does,
  // and the dragged round is then told that it was refused.
  if (bulletState(n) == kEmpty) {
    loadChamber(n);
    return;
  }
  eng::Log::info("UBACEN METAK  " + std::to_string(n));
  eng::SendMessage(DragObjRev::kRound, DragObjRev::kRefusedAtGate, {}, eng::Receiver::Optional);
}

void guncontrol::ejectAtGate(int n) {
  // Kept as a copy, because the state is overwritten below while the counts and the falling sound
  // depend on the old one. brojacmetkova counts live rounds and metakint occupied chambers: from 3
  // and 5, ejecting a live round gives 2 and 4, a spent case 3 and 4.
  const int was = bulletState(n);
  show(n, false, false, false, false);
  if (was == kLive) {
    --brojacmetkova;
    --metakint;
    StartRoutine(BulletFall());
  } else if (was == kSpent) {
    StartRoutine(ShellFall());
    --metakint;
  }
  bulletState(n) = kEmpty;
  prazniMetak = false;
}

eng::Routine guncontrol::emptywaitSingle() {
  co_await eng::Seconds(kGateEjectDelay);
  // Raised and used with no wait between, so no other gate step can take the flag first.
  prazniMetak = true;
  ugaoSingle();
}

eng::Routine guncontrol::BulletFall() {
  // Started without a name, and nothing here stops it, so quick ejections each keep their own
  // falling sound.
  co_await eng::Seconds(kBulletFalls);
  mech::oneShot(look_.need(mainAudio, "sound source on skripta"), PunMetak);
}

eng::Routine guncontrol::ShellFall() {
  co_await eng::Seconds(kShellFalls);
  mech::oneShot(look_.need(mainAudio, "sound source on skripta"), PrazanMetak);
}

// ---- the hint hand ----

void guncontrol::PozHelp() {
  // One hint routine runs at a time. If the stop comes while helpAnimRun is up, the new run shows
  // no second hand but still lowers the flag 0.44 s later: asked again 0.3 s after a hand
  // appeared, the flag falls at 0.74 s.
  StopRoutine("NeedHelp");
  StartRoutine("NeedHelp", NeedHelp());
}

eng::Routine guncontrol::NeedHelp() {
  // Sent before the wait, since chooseHint needs the answer in chamber3d::Popunjeno; choosing at
  // once would use the previous one.
  eng::SendMessage(chamber3d::kObject, chamber3d::kGateCheck, {}, eng::Receiver::Optional);
  if (showTips::tipsOn && !helpAnimRun) {
    co_await eng::Seconds(kHintDelay);
    eng::Object* player = look_.need(GO_To_Transform, "hint holder GO_To_Transform");
    eng::Object* hand =
        player ? eng::Instantiate(kHintTemplate, player->localPosition(), glm::quat(1, 0, 0, 0), player)
               : nullptr;
    if (hand) {
      hand->setLocalScale(glm::vec3(2));
      // The animator is expected on the first child of the hand's first child, so the template
      // must keep that nesting.
      eng::Object* inner = hand->child(0) ? hand->child(0)->child(0) : nullptr;
      helpSanim = look_.on<eng::Animator>(inner, "the hint hand");
      if (const HintRow* row = chooseHint(brojacmetkova, metakint)) {
        // The row holds a pointer to a member, so the table stays constant while the coordinates
        // come from this weapon's template.
        if (row->point) hand->setLocalPosition({(this->*row->point).x, (this->*row->point).y, 0});
        mech::playState(helpSanim.get(), row->state);
        helpAnimRun = true;
        eng::Log::info(std::string("hint: ") + row->state);
      }
    }
  }
  co_await eng::Seconds(kHintShown);
  helpAnimRun = false;
}

// ---- the view rig ----

void guncontrol::placeRain(bool atCreation) {
  // A failed search keeps the earlier reference instead of overwriting it with null.
  if (eng::Object* rain = eng::Find("RainGO")) RainGO = rain;
  eng::Object* rain = RainGO.get();
  if (!rain) return;
  if (Python)
    place(rain, kPythonRain);
  else if (singleShot)
    place(rain, kSingleActionRain);
  else
    place(rain, atCreation ? kDoubleActionRainCreated : kDoubleActionRainEnabled);
}

eng::Routine guncontrol::BarrelRainPos() {
  co_await eng::Seconds(kRainLater);
  // Searched after the wait, so an object that appears within 0.2 s of enabling is still found.
  if (eng::Object* barrelRain = eng::Find("BureRain")) BureRain = barrelRain;
  eng::Object* rain = RainGO.get();
  if (!rain) co_return;
  if (eng::Object* barrelRain = look_.need(BureRain, "object 'BureRain'"))
    barrelRain->setLocalPosition(Python ? kPythonBarrelRain : kBarrelRain);
  place(rain, Python ? kPythonRain : kDoubleActionRainEnabled);
}
