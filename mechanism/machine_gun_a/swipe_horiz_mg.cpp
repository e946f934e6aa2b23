/*
 * Fits the shared Selector to this set: it points the cover hook at PanelUp_MG's flag, sends the
 * pulse for each move and writes the log traces. The moves themselves are decided in Selector; the
 * two trace methods only look up a text for a step that is reported to them and change no state.
 */
#include "mechanism/machine_gun_a/swipe_horiz_mg.h"

#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "mechanism/main/clip_script.h"

eng::OpTable swipeHoriz_MG::MakeOps() {
  return {{"OnTouchDown", &swipeHoriz_MG::OnTouchDown}, {"OnTouchUp", &swipeHoriz_MG::OnTouchUp},
          {"LockState", &swipeHoriz_MG::LockState},     {"lockedOff", &swipeHoriz_MG::lockedOff},
          {"LockedOn", &swipeHoriz_MG::LockedOn},       {"FullAuto", &swipeHoriz_MG::FullAuto}};
}

// Set A's "trigger" is its belt trigger, never the universal trigger whose
// hammer the lever would lower: only the haptic pulse is ever sent.
eng::OpUses swipeHoriz_MG::MakeUses() { return {.messages = {{"clip", clip_script::kHaptics}}}; }

// The second argument, the wish for a sound, is ignored, so the lever moves the cover silently.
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
  // The loop does not stop at a match, and the lines marked m1911Only are dropped unless
  // LeverHammer reports that hammer.
  for (const Line& l : kLines)
    if (l.step == step && (!l.m1911Only || LeverHammer::m1911())) eng::Log::info(l.text);
}

// Finds the log text by three keys: the lever's position, the move made and the direction of the
// swipe. For position 1, ToSafe and an up swipe, the sideways row for ToSafe fails on its swipe
// mask and the next row, for up, is written.
void swipeHoriz_MG::threePositionStep(int swipe, int position, mech::LeverMove move) {
  using M = mech::LeverMove;
  // All bits are set, so a row with this mask accepts whatever move is passed.
  constexpr unsigned kAnyMove = ~0u;
  auto bit = [](int k) { return 1u << k; };
  // Each direction is one bit, so a row can name several at once: notDown covers right, left and
  // up, and anySwipe adds down. The direction values serve as shift counts and must stay small and
  // not negative.
  const unsigned sideways = bit(mech::kRight) | bit(mech::kLeft), up = bit(mech::kUp),
                 down = bit(mech::kDown), notDown = sideways | up, anySwipe = notDown | down;
  struct Line {
    int position;  // 0 safe, 1 semi-automatic, 2 full automatic, -1 none
    unsigned moves;
    unsigned swipes;
    const char* text;
  };
  auto m = [](M one) { return 1u << static_cast<unsigned>(one); };
  const Line kLines[] = {
      {0, m(M::OffSafe), anySwipe, "  Locked  -   Semi Auto   !! "},
      {0, m(M::Refuse), anySwipe, "  locked   !! "},
      {1, kAnyMove, down, "  Semi Auto  -   Semi Auto   !! "},
      {1, m(M::ToFull), sideways, "  Semi Auto  -   Full Auto   !! "},
      {1, m(M::ToSafe), sideways, "   Auto -  LockedOn   !! "},
      {1, m(M::ToSafe), up, "   auto -  LockedOn   !! "},
      {2, m(M::FullToSemi), notDown, "  FULL Auto - Semi Auto   !! "},
      {2, m(M::FullToSemi), down, "        FULL AUTO  -  SEMI AUTO   !! "},
      {2, m(M::Refuse), sideways, "        FULL AUTO   !! "},
      {2, m(M::Refuse), up, "  FULL Auto    !! "},
      {2, m(M::Refuse), down, "  fAutob   !! "},
      {-1, kAnyMove, anySwipe, "  ELSE   !! "},
  };
  // The first matching row wins and ends the search, so no more than one line is written for a
  // swipe, and a combination without a row writes nothing.
  for (const Line& l : kLines)
    if (l.position == position && (l.moves & m(move)) && (l.swipes & bit(swipe))) {
      eng::Log::info(l.text);
      return;
    }
}
