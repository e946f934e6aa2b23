/*
 * Turns a finger's screen position into two axis values; follow, centre and OnDisable all end in
 * set, which writes the axes and moves the knob.
 */
#include "range/touch_stick.h"

#include "engine/input.h"
#include "engine/ui_rect.h"

void TouchStick::follow(glm::vec2 screen) {
  auto* rt = gameObject().GetComponent<eng::RectTransform>();
  if (!rt) return;
  const eng::Rect r = rt->screenRect();
  const float radius = 0.5f * std::min(r.size.x, r.size.y);
  if (radius <= 0) return;
  glm::vec2 d = (screen - r.center()) / radius;
  // Past the rim only the direction counts: with a radius of 100, a finger 150 to the right gives
  // 1.5, cut to 1.
  if (float len = glm::length(d); len > 1) d /= len;
  set(d);
}

void TouchStick::centre() { set({0, 0}); }

// A finger on the stick when the round screen goes leaves the gun still.
void TouchStick::OnDisable() {
  if (eng::Engine::exists()) centre();
}

void TouchStick::set(glm::vec2 axes) {
  auto& input = eng::E().need<eng::InputModule>();
  input.setAxis("Horizontal", axes.x);
  input.setAxis("Vertical", axes.y);
  auto* rt = gameObject().GetComponent<eng::RectTransform>();
  // The knob travels 0.6 of the half width: 60 on a pad 200 wide.
  if (eng::Object* k = knob.get(); k && rt)
    if (auto* kr = k->GetComponent<eng::RectTransform>())
      kr->setAnchoredPosition(axes * 0.5f * rt->width() * 0.6f);
}
