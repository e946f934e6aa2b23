// A modular weapon shown in the real gun view, worked the way a player works
// it: the tool buttons pressed and held, fingers on its parts, frames at 60
// a second. What the tests read is what the player and the host see: the
// counter text, the sounds, the clips and states played, the particles, the
// host calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation_module.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/ui_graphics.h"
#include "services/host_names.h"
#include "tests/content/gun_view_kit.h"

namespace kit {

class Weapon : public Stage {
 public:
  // Shows a template at catalogue position `row`, its buttons bound.
  void showTemplate(const std::string& path, int row = 0) {
    start();
    view().oruzja[static_cast<size_t>(row)] = path;
    showBound(row);
  }
  void showModular(const std::string& name, int row = 0) { showTemplate("Weapons/Modular/" + name, row); }

  // ---- tool buttons ----
  static std::string button(int k) { return "btn_gun_meny_" + std::to_string(k); }
  // The press frame.
  void pressButton(int k) {
    d.pressOn(button(k));
    d.frame();
  }
  void releaseButton() {
    d.release();
    d.frame();
  }
  // Press, held for `frames` more frames, release.
  void tapButton(int k, int heldFrames = 0) {
    pressButton(k);
    d.frames(heldFrames);
    releaseButton();
  }
  // Seats a magazine from out (two presses of button 4, the flags settle at
  // each frame's end).
  void seatMagazine() {
    tapButton(4);
    tapButton(4);
  }
  void charge() { tapButton(2); }

  // ---- touches on parts ----
  glm::vec2 at(const std::string& part) { return d.screenPointOf(part); }
  // Press on the part, move by the offsets in pixels a frame at a time, release.
  void swipe(const std::string& part, glm::vec2 by, int frames = 4) {
    glm::vec2 from = at(part);
    d.drag({from, from + by}, frames);
  }
  void tapPart(const std::string& part) {
    d.pressOn(part);
    d.frame();
    d.release();
    d.frame();
  }
  // The phone jerked by `g` for one frame.
  void jerk(float g = 3) {
    d.setAcceleration({g, 0, 0});
    d.frame();
    d.setAcceleration({0, 0, 0});
    d.frame();
  }
  // Swipes a tube's loading gate "clip": up or left closes it, down or right
  // opens it.
  void openGate() {
    swipe("clip", {0, -80});
    d.seconds(0.3);
  }
  void closeGate() {
    swipe("clip", {0, 80});
    d.seconds(0.3);
  }
  // World units to pixels along the screen's x.
  float pixelsPerUnit() {
    return static_cast<float>(d.engine().screen().height) / (2.f * eng::Camera::main()->orthographicSize);
  }

  // ---- what is seen and heard ----
  std::string counter() { return d.require("txt_bullets_num").RequireComponent<eng::Text>().text; }
  int sounds(const std::string& clip, const std::string& object = "") {
    int n = 0;
    for (const auto& e : d.engine().need<eng::AudioModule>().record())
      if (e.clip == clip && (object.empty() || e.object == object) && e.kind != eng::AudioKind::Stop) ++n;
    return n;
  }
  float lastPitch(const std::string& clip) {
    float p = -1;
    for (const auto& e : d.engine().need<eng::AudioModule>().record())
      if (e.clip == clip) p = e.pitch;
    return p;
  }
  int plays(const std::string& name, const std::string& object = "") {
    int n = 0;
    for (const auto& p : d.engine().need<eng::AnimationModule>().plays())
      if (p.name == name && (object.empty() || p.object == object)) ++n;
    return n;
  }
  long particles(const std::string& object) {
    return d.require(object).RequireComponent<eng::ParticleSystem>().particlesEmitted();
  }
  int effectPlays(const std::string& object) {
    return d.require(object).RequireComponent<eng::ParticleSystem>().plays();
  }
  int interstitials() {
    int n = 0;
    for (const auto& c : d.host().calls())
      if (c.method == host_method::ShowInterstitial_NoAdmob) ++n;
    return n;
  }
  void clearRecords() {
    d.engine().need<eng::AudioModule>().clearRecord();
    d.engine().need<eng::AnimationModule>().clearPlays();
  }
  float localX(const std::string& object) { return d.require(object).localPosition().x; }

  // Each part of the weapon in view that a finger works (its touch box; trigger
  // zones aside) and the rectangle of the screen it covers, in pixels.
  struct TouchPart {
    eng::Object* object;
    glm::vec2 lo, hi;
  };
  std::vector<TouchPart> touchParts() {
    std::vector<TouchPart> out;
    eng::Camera* cam = eng::Camera::main();
    std::vector<eng::Object*> stack{weapon()};
    while (cam && !stack.empty() && stack.back()) {
      eng::Object* o = stack.back();
      stack.pop_back();
      for (eng::Object* c : o->children()) stack.push_back(c);
      auto* box = o->GetComponent<eng::BoxCollider>();
      if (!box || box->isTrigger) continue;
      TouchPart p{o, glm::vec2(1e9f), glm::vec2(-1e9f)};
      for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            box->center + 0.5f * box->size * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec2 px(cam->worldToScreenPoint(o->transformPoint(corner)));
        p.lo = glm::min(p.lo, px);
        p.hi = glm::max(p.hi, px);
      }
      out.push_back(p);
    }
    return out;
  }
};

struct WeaponTest : ::testing::Test, Weapon {};

}  // namespace kit
