// The part flags that one part set keeps and another set reads. Sets do not
// include each other, so each flag lives here and its own class names it as
// one of its process-wide fields (a reference to the flag below): the game
// always reads and writes them under the class's name.
#pragma once

namespace mech::shared {

// `gizmo::OnceReloaded`: a round is chambered in the main set's handle;
// cleared by the round counter `bulletsNo`.
inline bool handleChambered = false;

// `ControlVexa::brojmetkova` and `ControlVexa::GuiNum`: the simplified
// controller's rounds and magazine size, shown by `bulletsNo`.
inline int controllerRounds = 0;
inline int controllerMagazine = 0;

// `DragObject::animRun`: the shotgun set's drag-in loader is loading a
// cartridge; the revolver ejector waits for it.
inline bool loaderRunning = false;

// `sp_clip_button::sp_clip`: the shotgun set's loading gate is closed; the
// pump shotgun of its own control set fires only then.
inline bool gateClosed = false;

// `as_silencer::silencer_on`: the assault rifle's own silencer is on;
// cleared by the universal trigger when it is made.
inline bool assaultSilencerOn = false;

}  // namespace mech::shared
