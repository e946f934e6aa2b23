// The pump shotgun's pump, its left part and the shake hints of its loose
// shell.
#include <string>

#include "shell/main_init.h"
#include "weapon_sets/parts.h"

namespace {
constexpr double kShakeLockout = 0.275;
constexpr double kHintWait = 0.3;
constexpr double kHintCleanUp = 4.8;
constexpr const char* kHint = "Prefab/ShakeShotgun";
constexpr const char* kHintCopy = "ShakeShotgun(Clone)";
constexpr const char* kChamberedShell = "Metak11";
constexpr const char* kCase = "Caura11";
}  // namespace

eng::OpTable sp_reload_right_script::MakeOps() {
  return {{"OnTouchDown", &sp_reload_right_script::OnTouchDown},
          {"ReloadBack", &sp_reload_right_script::ReloadBack},
          {"ReloadFwd", &sp_reload_right_script::ReloadFwd}};
}

void sp_reload_right_script::OnEnable() {
  Base::OnEnable();
  mech::showSprite(eng::Find(kChamberedShell), false);
  mech::showSprite(eng::Find(kCase), false);
  StartRoutine("DropHint", DropHint());
}

void sp_reload_right_script::Start() {
  Base::Start();
  brojac = 2;
  shakeMoze = true;
  shake_.setThreshold(shakeDetectionThreshold);
  shake_.start();
}

// A jerk works the pump whatever the other parts do.
void sp_reload_right_script::Update() {
  if (!shake_.jerked() || !shakeMoze) return;
  shakeMoze = false;
  StartRoutine("ShakeLockout", ShakeLockout());
  stroke();
}

eng::Routine sp_reload_right_script::ShakeLockout() {
  co_await eng::Seconds(kShakeLockout);
  shakeMoze = true;
}

// Ten shots since the last request ask for an interstitial.
void sp_reload_right_script::strokeBegins() {
  if (sp_trigger::P <= 9) return;
  main_init::SarzerReklama();
  sp_trigger::P = 0;
}

void sp_reload_right_script::forwardDone() {
  if (count() >= 1) mech::showSprite(eng::Find(kChamberedShell), true);
}

// What is chambered goes out: a live shell is one fewer, a case is not. A
// case left by the last shot after the tube was loaded again is thrown out
// as a live shell is, and counts nothing.
void sp_reload_right_script::backDone() {
  if (sp_trigger::sp_clicked && !sp_OnceReloaded) {
    if (count() >= 1)
      throwRound();
    else
      throwCase();
    sp_trigger::sp_clicked = false;
  }
  if (!sp_OnceReloaded || count() < 1) return;
  mech::showSprite(eng::Find(kChamberedShell), true);
  if (sp_trigger::sp_clicked) {
    throwCase();
  } else {
    takeRound();
    throwRound();
  }
  sp_trigger::sp_clicked = false;
}

eng::Routine sp_reload_right_script::ShakeHint() {
  co_await eng::Seconds(kHintWait);
  if (eng::Find(kHintCopy)) {
    eng::Log::info("\t\t\tSTOP COR");
    co_return;
  }
  eng::Object* holder = look_.object("MasterParent");
  if (!holder) co_return;
  if (!eng::E().hasTemplate(kHint)) {
    look_.missing(std::string("shake-hint template '") + kHint + "'");
    co_return;
  }
  eng::Instantiate(kHint, holder->position(), glm::quat(1, 0, 0, 0), holder);
}

eng::Routine sp_reload_right_script::DropHint() {
  co_await eng::Seconds(kHintCleanUp);
  mech::dropShakeHint("ShakeShotgun");
}

// ---- the loose shell ----

void sp_bullet::loadBegins() {
  if (sp_reload_right_script::brojac <= 0) return;
  --sp_reload_right_script::brojac;
  eng::Log::info("\t\t  brojac je " + std::to_string(sp_reload_right_script::brojac));
  if (auto* pump = look_.component<sp_reload_right_script>(sets::sp::action.object)) pump->hintAfterLoad();
}

// ---- the left part ----

eng::OpTable sp_reload_left_script::MakeOps() {
  return {{"OnTouchDown", &sp_reload_left_script::OnTouchDown},
          {"OnTouchUp", &sp_reload_left_script::OnTouchUp}};
}

void sp_reload_left_script::OnTouchDown() {
  mech::playClip(look_.component<eng::Animation>(kObject), "sp_reload_part_left_back");
}

void sp_reload_left_script::OnTouchUp() {
  mech::playClip(look_.component<eng::Animation>(kObject), "sp_reload_part_left_fwd");
}
