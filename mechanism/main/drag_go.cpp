/*
 * Moves the silencer between loose and fitted. A release over the muzzle and the tool button meet
 * in UbaciMetak, which starts a clip and leaves the end of the motion to the timed routine
 * screwOn; SkiniSilencer goes the other way through remove. Both routines share silencer_on and
 * animRun: while animRun is true, StaviKapislu, UbaciMetak and NeIdeAnim return at once, and
 * silencer_on changes only after a routine's last wait.
 */
#include "mechanism/main/drag_go.h"

#include "weapon_kit/loose_piece.h"

namespace {
constexpr const char* kModel = "as_006_silencer_1";
constexpr double kFromDrag = 0.4;     // to the sound; 1.6 s in all
constexpr double kFromButton = 1.31;  // 2.51 s in all
constexpr double kScrewing = 1.2;
}  // namespace

eng::OpTable dragGO::MakeOps() {
  return {{"OnTouchDown", &dragGO::OnTouchDown}, {"OnTouchDrag", &dragGO::OnTouchDrag},
          {"OnTouchUp", &dragGO::OnTouchUp},     {"StaviKapislu", &dragGO::StaviKapislu},
          {"UbaciMetak", &dragGO::UbaciMetak},   {"SkiniSilencer", &dragGO::SkiniSilencer},
          {"NeIdeAnim", &dragGO::NeIdeAnim},     {"UnistiME", &dragGO::UnistiME}};
}

void dragGO::Start() {
  // Both flags are static and outlive the component, so a new one would otherwise start with the
  // fitted state of the last.
  silencer_on = animRun = false;
  entered = false;
  eng::Object* model = look_.object(kModel);
  anim_ = look_.on<eng::Animation>(model, kModel);
  aud_ = look_.on<eng::AudioSource>(model, kModel);
}

void dragGO::OnTouchDown() {
  if (silencer_on && !animRun) SkiniSilencer();
}

void dragGO::OnTouchDrag() {
  if (silencer_on || !mech::holdUnderFinger(gameObject(), distance)) return;
  MousePress = true;
}

void dragGO::noteEntered() { eng::Log::info("entered je " + std::string(entered ? "True" : "False")); }

void dragGO::OnTriggerEnter(eng::Collider& other) {
  if (!mech::isTarget(other)) return;
  entered = true;
  noteEntered();
}

void dragGO::OnTriggerExit(eng::Collider&) {
  entered = false;
  noteEntered();
}

void dragGO::OnTouchUp() {
  if (silencer_on) return;
  if (entered) {
    UbaciMetak();
    eng::Log::info("\t   NA POZICIJI JE");
  } else {
    NeIdeAnim();
  }
}

void dragGO::StaviKapislu() {
  if (animRun) return;
  if (silencer_on)
    SkiniSilencer();
  else
    UbaciMetak();
}

void dragGO::UbaciMetak() {
  if (animRun) return;
  if (silencer_on) {
    NeIdeAnim();
    return;
  }
  eng::Animation* anim = look_.need(anim_, "clip player on as_006_silencer_1");
  if (MousePress) {
    mech::playClip(anim, "sil");
    StartRoutine("screwOn", screwOn(kFromDrag));
  } else {
    mech::playClip(anim, "sil2");
    StartRoutine("screwOn", screwOn(kFromButton));
  }
  // MousePress has already chosen the clip and the delay; clearing it makes a later button press
  // take "sil2" unless a new drag sets it again.
  MousePress = entered = false;
  animRun = true;
}

eng::Routine dragGO::screwOn(double first) {
  co_await eng::Seconds(first);
  mech::oneShot(aud_.get(), silencer);
  eng::Log::info("silencer_on");
  co_await eng::Seconds(kScrewing);
  silencer_on = true;
  animRun = false;
}

eng::Routine dragGO::remove() {
  co_await eng::Seconds(0.3);
  // The state is tested again because it can change during the wait: a removal waking at 0.4 s
  // finds animRun set by one that woke at 0.3 s, and ends.
  if (!silencer_on || animRun) co_return;
  mech::playClip(look_.need(anim_, "clip player on as_006_silencer_1"), "sil_off");
  eng::Log::info("\t\t\tsil_off je pokrenut");
  animRun = true;
  mech::oneShot(aud_.get(), silencer);
  co_await eng::Seconds(1.3);
  silencer_on = false;
  animRun = false;
}

void dragGO::NeIdeAnim() {
  if (animRun) return;
  mech::oneShot(look_.need(aud_, "sound source on as_006_silencer_1"), Locked);
  MousePress = false;
  mech::playClip(anim_.get(), "silIdle");
}
