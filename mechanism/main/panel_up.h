// The dust cover of the modular part set: a tap on "PanelUp" opens or closes
// it. Drawn by two sprites, "PanelUp" shown while it is closed and
// "PanelDown" while it is open. Its process-wide flag is also set by every
// shot, by a live round thrown out of the port and by the lever.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class PanelUp : public eng::Component {
  ENG_COMPONENT(PanelUp)
 public:
  static inline bool panelOpen = false;
  std::shared_ptr<eng::AudioClip> on;  // the cover's sound, opening and closing alike

  // Sets the flag and the two sprites, as every writer of the cover does.
  static void show(bool open);

  void OnTouchDown();
  void PanelSnd();
  void Start() override;
  // The cover's sound, sent by the lever to "PanelUp".
  static constexpr std::string_view kSound = "PanelSnd";
  static eng::OpTable MakeOps();

 private:
  mech::Lookups look_{this};
  eng::Ref<eng::AudioSource> aud_;
};
