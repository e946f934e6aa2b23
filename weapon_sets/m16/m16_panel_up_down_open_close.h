// The M16's dust cover, drawn by two sprites: the closed cover (which also
// sounds) and the open one. A tap opens or closes it; the M16 fires only
// with it open, and its safety opens it at fire and closes it at safe.
#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class m16_panel_up_down_open_close : public eng::Component {
  ENG_COMPONENT(m16_panel_up_down_open_close)
 public:
  static constexpr const char* kClosed = "m16_016_reload_part_panel_up";
  static constexpr const char* kOpen = "m16_016_reload_part_panel_down";

  static inline bool m16_panel_opened = false;  // the cover is open
  static inline bool pDole = false;             // a finger is on it: the trigger waits

  std::shared_ptr<eng::AudioClip> Panel_Open_Closed;

  void Start() override { m16_panel_opened = pDole = false; }
  void OnTouchDown() { pDole = true; }
  void OnTouchUp();

  // Shows the cover open or closed and plays `sound` on the closed cover's
  // source.
  static void show(bool open, const std::shared_ptr<eng::AudioClip>& sound);

  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &m16_panel_up_down_open_close::OnTouchDown},
            {"OnTouchUp", &m16_panel_up_down_open_close::OnTouchUp}};
  }

 private:
  mech::Lookups look_{this};
};
