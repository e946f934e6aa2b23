#include "mechanism/machine_gun_a/swipe_horiz_mg.h"

#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "mechanism/main/clip_script.h"

eng::OpTable swipeHoriz_MG::MakeOps() {
  return {{"OnTouchDown", &swipeHoriz_MG::OnTouchDown}, {"OnTouchUp", &swipeHoriz_MG::OnTouchUp},
          {"LockState", &swipeHoriz_MG::LockState},     {"lockedOff", &swipeHoriz_MG::lockedOff},
          {"LockedOn", &swipeHoriz_MG::LockedOn},       {"FullAuto", &swipeHoriz_MG::FullAuto}};
}

void swipeHoriz_MG::cover(bool open, bool) { mech::showCover(PanelUp_MG::panelOpen, open); }

void swipeHoriz_MG::moved() { eng::SendMessage(look_.object("clip"), clip_script::kHaptics, 86); }

void swipeHoriz_MG::traceStep(mech::LeverStep step) {
  using S = mech::LeverStep;
  struct Line {
    S step;
    bool m1911Only;  // written only on a trigger with the M1911 hammer
    const char* text;
  };
  static constexpr Line kLines[] = {
      {S::BeforeHammerTest, true, " M1911    1"},
      {S::AfterHammerTest, true, " M1911    2"},
      {S::AfterClip, true, " M1911    3"},
      {S::LeftSafe, false, " promena stanja    1"},
      {S::AppliedSafe, false, " promena stanja    2"},
      {S::WentFull, false, "      promena stanja    fullAuto"},
      {S::ButtonRefused, false, " DE COCKED "},
  };
  for (const Line& l : kLines)
    if (l.step == step && (!l.m1911Only || LeverHammer::m1911())) eng::Log::info(l.text);
}
