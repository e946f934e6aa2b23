// The per-shot feedback every weapon gives at each shot: the shell's count,
// vibration and camera light. A failing phone call never stops the shot;
// each failure is one warning line in the log.
#pragma once

namespace mech {

void shotFeedback();

}  // namespace mech
