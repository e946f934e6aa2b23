// The range's pictures, drawn here as pixels (the target's rings, the shot
// holes, the three backgrounds), and its sounds by name and length.
#include <cmath>

#include "content/range/range_parts.h"
#include "engine/audio.h"

namespace content::range_scene {

namespace {

using Rgba = std::array<uint8_t, 4>;

std::shared_ptr<eng::Texture> canvas(const std::string& name, int w, int h) {
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  t->width = w;
  t->height = h;
  t->rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  return t;
}

void put(eng::Texture& t, int x, int y, Rgba c) {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
  for (size_t k = 0; k < 4; ++k) t.rgba[i + k] = c[k];
}

std::shared_ptr<eng::Sprite> sprite(const std::string& name, std::shared_ptr<eng::Texture> t,
                                    glm::vec2 worldSize) {
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = std::move(t);
  s->pixelsPerUnit = static_cast<float>(s->texture->width) / worldSize.x;
  s->rectSize = {static_cast<float>(s->texture->width), worldSize.y * s->pixelsPerUnit};
  return s;
}

// A paper target: ten rings, the four inner ones black, on a square card.
std::shared_ptr<eng::Sprite> ringTarget(const std::string& name, Rgba paper, Rgba ink) {
  constexpr int n = 256;
  auto t = canvas(name, n, n);
  const float r = n / 2.f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;  // 0 centre, 1 edge
      if (d > 1) {
        put(*t, x, y, {0, 0, 0, 0});
        continue;
      }
      int ring = static_cast<int>(d * 10);  // 0 is the ten
      bool black = ring < 4;
      bool line = std::fmod(d * 10, 1.f) > 0.92f;
      Rgba fill = black ? ink : paper;
      Rgba edge = black ? paper : ink;
      put(*t, x, y, line || d > 0.985f ? edge : fill);
    }
  return sprite(name, t, {1, 1});
}

// A shot's hole: a dark disc with a lighter torn rim.
std::shared_ptr<eng::Sprite> hole(const std::string& name, Rgba core) {
  constexpr int n = 32;
  auto t = canvas(name, n, n);
  const float r = n / 2.f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      Rgba c = d < 0.7f ? core : d < 1 ? Rgba{200, 170, 60, 255} : Rgba{0, 0, 0, 0};
      put(*t, x, y, c);
    }
  return sprite(name, t, {0.06f, 0.06f});
}

// A landscape behind the target: sky, a horizon band and the ground, with
// the group's own colours.
struct Landscape {
  Rgba skyTop, skyLow, far, ground;
};
std::shared_ptr<eng::Sprite> landscape(const std::string& name, const Landscape& l) {
  constexpr int w = 256, h = 128;
  auto t = canvas(name, w, h);
  auto mix = [](Rgba a, Rgba b, float f) {
    Rgba c{};
    for (size_t k = 0; k < 4; ++k) c[k] = static_cast<uint8_t>(a[k] + (b[k] - a[k]) * f);
    return c;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float v = static_cast<float>(y) / h;  // 0 at the top
      float hills = 0.58f + 0.03f * std::sin(x * 0.07f) + 0.02f * std::sin(x * 0.19f + 1);
      Rgba c = v < hills ? mix(l.skyTop, l.skyLow, v / hills) : v < 0.66f ? l.far : l.ground;
      put(*t, x, y, c);
    }
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = t;
  s->rectSize = {2048, 1024};
  s->pixelsPerUnit = kBackdropPixelsPerUnit;
  return s;
}

}  // namespace

Art makeArt() {
  Art a;
  a.targets = {ringTarget("Range/Target", {236, 228, 205, 255}, {24, 24, 24, 255}),
               ringTarget("Range/TargetGreen", {214, 232, 204, 255}, {20, 60, 30, 255})};
  a.marks = {hole("Range/Hole", {20, 16, 14, 255}), hole("Range/HoleDark", {40, 10, 10, 255})};
  a.backgrounds = {
      landscape("Range/Bridge",
                {{70, 120, 200, 255}, {170, 205, 235, 255}, {90, 100, 110, 255}, {95, 120, 70, 255}}),
      landscape("Range/Road",
                {{90, 130, 190, 255}, {200, 210, 220, 255}, {110, 110, 115, 255}, {80, 80, 85, 255}}),
      landscape("Range/Desert",
                {{120, 160, 215, 255}, {240, 215, 170, 255}, {190, 150, 100, 255}, {210, 180, 120, 255}}),
  };
  a.clouds = {eng::makeSolidSprite("Range/Cloud0", {1.2f, 0.4f}, {1, 1, 1, 0.9f}),
              eng::makeSolidSprite("Range/Cloud1", {0.9f, 0.35f}, {1, 1, 1, 0.85f}),
              eng::makeSolidSprite("Range/Cloud2", {1.5f, 0.45f}, {1, 1, 1, 0.8f})};
  return a;
}

void registerRangeSounds(eng::Engine& e) {
  auto& audio = e.need<eng::AudioModule>();
  for (const char* shot : {"range_pistol_shot", "range_rifle_shot", "range_sniper_shot", "range_rocket_shot"})
    audio.addClip(shot, 0.4);
  audio.addClip("range_dry_fire", 0.15);
  audio.addClip("range_magazine_out", 0.35);
  audio.addClip("range_magazine_in", 0.35);
  audio.addClip("range_slide", 0.3);
  audio.addClip("range_bolt_up", 0.25);
  audio.addClip("range_bolt_back", 0.25);
  audio.addClip("range_cylinder", 0.6);
  audio.addClip("range_rocket_load", 0.9);
  audio.addClip("range_gun_up", 0.3);
  audio.addClip("range_rifle_up", 0.4);
  audio.addClip("range_shell_falling", 0.4);
  audio.addClip("range_timer_tick", 0.2);
}

}  // namespace content::range_scene
