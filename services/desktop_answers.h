// The desktop has no phone side. These rules make the desktop host answer
// as a friendly phone would: a rewarded video is ready soon after each
// question and watched a short while after it is shown, there is no native
// advertisement and no exit advertisement (so the game's own exit panel
// opens), camera permission is granted, and signing in always succeeds.
// The desktop host itself logs every call on one line.
#pragma once

#include "engine/host.h"

namespace services {

inline constexpr double kDesktopAnswerDelay = 0.5;  // real seconds before a question is answered
inline constexpr double kDesktopVideoLength = 2.0;  // real seconds a rewarded video "plays"
// A phone pauses the game while its video plays, so a mini-game finds the
// answer there when it looks half a second later; the desktop, which does
// not pause the game, answers the mini-games well within that time.
inline constexpr double kDesktopMiniGameVideoLength = 0.25;
inline constexpr char kDesktopPlayerName[] = "Desktop Player";

void addDesktopAnswers(eng::DesktopHost& host);

}  // namespace services
