// The safety of the shotgun set, on "lock": two positions, swiped in any of
// the four directions, or tool button 3. No hammer test, no cover; button 3
// taking the safety off moves the weapon in the zoomed view.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "mechanism/part_kit.h"

class swipeLockShotgun : public eng::Component {
  ENG_COMPONENT(swipeLockShotgun)
 public:
  static inline bool locked = false;
  static inline bool auto_ = false;
  static inline bool prstDole = false;

  static constexpr float kVerticalBound = 0.94f;

  bool lockFree = false, vertical = false, invert = false, zoomLock = false;
  glm::vec3 movePosOnZoom{0.f}, movePosOnZoom43{0.f};
  std::shared_ptr<eng::AudioClip> on, off;
  bool done = false, OnClick = false;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();
  void LockState();
  void leave();
  void apply();
  void refuse() { mech::oneShot(aud_.get(), off); }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine settle(bool value);
  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};
