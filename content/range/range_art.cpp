// The range's pictures, drawn here as pixels (the target's rings, the shot
// holes, the three backgrounds), and its sounds by name and length.
#include <cmath>
#include <optional>

#include "content/range/range_parts.h"
#include "engine/audio.h"

namespace content::range_scene {

namespace {

using Rgba = std::array<uint8_t, 4>;

// Four bytes a pixel, row after row from the top, all zero at the start, so a pixel nobody paints
// stays transparent. A 256 by 256 picture takes 262144 bytes.
std::shared_ptr<eng::Texture> canvas(const std::string& name, int w, int h) {
  auto t = std::make_shared<eng::Texture>();
  t->name = name;
  t->width = w;
  t->height = h;
  t->rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  return t;
}

// Does no range check: x and y must lie inside the picture, which the callers' loops ensure. At
// width 64, point (3, 2) starts at byte (2 * 64 + 3) * 4 = 524.
void put(eng::Texture& t, int x, int y, Rgba c) {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
  for (size_t k = 0; k < 4; ++k) t.rgba[i + k] = c[k];
}

// The width alone sets the scale, and the rect's height follows from the wanted world height, not
// from the texture. The balloon, 48 pixels over 0.08 units, gets 600 pixels per unit and a rect
// 0.107 * 600 = 64.2 high.
std::shared_ptr<eng::Sprite> sprite(const std::string& name, std::shared_ptr<eng::Texture> t,
                                    glm::vec2 worldSize) {
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  // `t` is empty after the move, so the lines below read the size through `s->texture`.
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
      // The half pixel measures from the pixel's middle, which keeps the rings symmetric about the
      // centre between pixels 127 and 128.
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;  // 0 centre, 1 edge
      // Everything beyond the outer ring is transparent, so the target shows as a round disc and
      // the backdrop is seen at its corners.
      if (d > 1) {
        put(*t, x, y, {0, 0, 0, 0});
        continue;
      }
      int ring = static_cast<int>(d * 10);  // 0 is the ten
      bool black = ring < 4;
      // The last 8% of each ring's width is its dividing line. At d = 0.35 the scaled value is
      // 3.5: ring 3, plain ink. At d = 0.395 it is 3.95: still ring 3, but on the line.
      bool line = std::fmod(d * 10, 1.f) > 0.92f;
      Rgba fill = black ? ink : paper;
      // Lines take the opposite colour of their ring, otherwise those between the black rings
      // would not be seen.
      Rgba edge = black ? paper : ink;
      // The second test thickens the outermost line, which begins at 0.985 instead of 0.992.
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
      // The core reaches 0.7 of the radius, 11.2 of 16 pixels; the rim takes the rest and the
      // corners stay clear.
      Rgba c = d < 0.7f ? core : d < 1 ? Rgba{200, 170, 60, 255} : Rgba{0, 0, 0, 0};
      put(*t, x, y, c);
    }
  return sprite(name, t, {0.06f, 0.06f});
}

// A landscape behind the target: sky, a horizon band and the ground, with
// the group's own colours.
struct Landscape {
  // The sky blends from `skyTop` at the upper edge to `skyLow` at the hills; `far` fills the band
  // below them and `ground` everything under that.
  Rgba skyTop, skyLow, far, ground;
};
std::shared_ptr<eng::Sprite> landscape(const std::string& name, const Landscape& l) {
  constexpr int w = 256, h = 128;
  auto t = canvas(name, w, h);
  // `f` runs from 0 (all `a`) to 1 (all `b`) and must stay in that range to fit a byte. The
  // difference is taken as int, so a channel may also fall: 200 to 100 at 0.5 gives 150.
  auto mix = [](Rgba a, Rgba b, float f) {
    Rgba c{};
    for (size_t k = 0; k < 4; ++k) c[k] = static_cast<uint8_t>(a[k] + (b[k] - a[k]) * f);
    return c;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float v = static_cast<float>(y) / h;  // 0 at the top
      // The two waves move the skyline between 0.53 and 0.63 of the height. That stays above 0.66,
      // where the ground begins, so the far band never vanishes; larger waves would need that
      // limit moved too.
      float hills = 0.58f + 0.03f * std::sin(x * 0.07f) + 0.02f * std::sin(x * 0.19f + 1);
      Rgba c = v < hills ? mix(l.skyTop, l.skyLow, v / hills) : v < 0.66f ? l.far : l.ground;
      put(*t, x, y, c);
    }
  // Built by hand because `sprite` would derive the scale from the texture's width. Here the rect
  // is eight times the 256 by 128 texture and the scale is the shared backdrop constant.
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  s->texture = t;
  s->rectSize = {2048, 1024};
  s->pixelsPerUnit = kBackdropPixelsPerUnit;
  return s;
}

// A picture painted point by point: `paint` gets the point's place in the
// picture (0 to 1 each way, y down) and gives its colour.
template <class F>
std::shared_ptr<eng::Sprite> painted(const std::string& name, int w, int h, glm::vec2 worldSize, F paint) {
  // `paint` is asked at pixel middles, so it never gets exactly 0 or 1: at width 64 the first x is
  // 0.0078 and the last 0.9922.
  auto t = canvas(name, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      put(*t, x, y, paint((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h));
  return sprite(name, t, worldSize);
}

// The result is a squared distance. Comparing with 1 needs no root, but rings at other radii do,
// which is why the disc and the aim take `std::sqrt` first.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy;  // below 1 inside
}

constexpr Rgba kNone{0, 0, 0, 0};

// The arcade targets that show their hit points by colour are light grey
// and white, so that the colour tints them; ducks and moles keep their own.
ArcadeArt makeArcadeArt() {
  ArcadeArt a;
  // Shared by the sliding and the pop-up targets, which differ only in world size. Grey marks the
  // bull, a middle band and the rim.
  auto disc = [](float x, float y) {
    float d = std::sqrt(ellipse(x, y, 0.5f, 0.5f, 0.5f, 0.5f));
    if (d > 1) return kNone;
    return d < 0.2f || (d > 0.45f && d < 0.6f) || d > 0.88f ? Rgba{150, 150, 150, 255}
                                                            : Rgba{255, 255, 255, 255};
  };
  a.disc = painted("Range/ArcadeDisc", 64, 64, {0.1f, 0.1f}, disc);
  a.bigDisc = painted("Range/PopUpDisc", 64, 64, {0.2f, 0.2f}, disc);
  // The highlight is tested only inside the body. The body ends at 0.4 + 0.4 = 0.8, just where the
  // string starts, so the two join.
  a.balloon = painted("Range/Balloon", 48, 64, {0.08f, 0.107f}, [](float x, float y) {
    if (ellipse(x, y, 0.5f, 0.4f, 0.48f, 0.4f) < 1)
      return ellipse(x, y, 0.35f, 0.25f, 0.1f, 0.08f) < 1 ? Rgba{255, 255, 255, 255}
                                                          : Rgba{215, 215, 215, 255};
    if (y > 0.8f && std::abs(x - 0.5f) < 0.04f) return Rgba{120, 120, 120, 255};  // the string
    return kNone;
  });
  // The first matching part wins, so the order of the tests is the order of layers, front to back.
  a.zombie = painted("Range/Zombie", 40, 64, {0.16f, 0.256f}, [](float x, float y) {
    if (ellipse(x, y, 0.5f, 0.16f, 0.22f, 0.14f) < 1)  // the head, with its eyes
      return ellipse(x, y, 0.41f, 0.15f, 0.05f, 0.03f) < 1 || ellipse(x, y, 0.59f, 0.15f, 0.05f, 0.03f) < 1
                 ? Rgba{40, 20, 20, 255}
                 : Rgba{235, 235, 235, 255};
    if (y > 0.3f && y < 0.7f && std::abs(x - 0.5f) < 0.25f) return Rgba{200, 200, 200, 255};
    // The arms' band spans the full width, but the torso test above has already claimed the
    // middle, leaving only the parts beyond 0.25 on either side of the centre.
    if (y > 0.34f && y < 0.42f) return Rgba{225, 225, 225, 255};  // arms held out
    if (y >= 0.7f && (std::abs(x - 0.36f) < 0.1f || std::abs(x - 0.64f) < 0.1f))
      return Rgba{160, 160, 160, 255};
    return kNone;
  });
  a.duck = painted("Range/Duck", 64, 48, {0.1f, 0.075f}, [](float x, float y) {
    if (ellipse(x, y, 0.8f, 0.38f, 0.13f, 0.06f) < 1 && x > 0.86f)
      return Rgba{240, 150, 30, 255};  // the bill
    // The head comes before the body because they overlap; swapped, the brown body would cover the
    // lower part of the head.
    if (ellipse(x, y, 0.7f, 0.35f, 0.14f, 0.2f) < 1)
      return ellipse(x, y, 0.73f, 0.3f, 0.03f, 0.04f) < 1 ? Rgba{10, 10, 10, 255} : Rgba{40, 120, 60, 255};
    if (ellipse(x, y, 0.42f, 0.68f, 0.4f, 0.27f) < 1)
      return ellipse(x, y, 0.38f, 0.62f, 0.22f, 0.12f) < 1 ? Rgba{150, 110, 70, 255} : Rgba{120, 80, 50, 255};
    return kNone;
  });
  a.mole = painted("Range/Mole", 64, 64, {0.2f, 0.2f}, [](float x, float y) {
    // Rejecting the outside first keeps the face within the outline. The ellipse reaches down to
    // 1.05, past the picture's edge, so the mole is cut flat below.
    if (ellipse(x, y, 0.5f, 0.55f, 0.42f, 0.5f) >= 1) return kNone;
    if (ellipse(x, y, 0.5f, 0.42f, 0.08f, 0.06f) < 1) return Rgba{235, 130, 150, 255};  // the nose
    if (ellipse(x, y, 0.36f, 0.3f, 0.05f, 0.05f) < 1 || ellipse(x, y, 0.64f, 0.3f, 0.05f, 0.05f) < 1)
      return Rgba{10, 10, 10, 255};
    return ellipse(x, y, 0.5f, 0.6f, 0.25f, 0.3f) < 1 ? Rgba{150, 110, 80, 255} : Rgba{100, 70, 50, 255};
  });
  a.hole = painted("Range/MoleHole", 64, 24, {0.3f, 0.11f}, [](float x, float y) {
    return ellipse(x, y, 0.5f, 0.5f, 0.5f, 0.5f) < 1 ? Rgba{30, 22, 16, 255} : kNone;
  });
  // Placed at y -0.6, its 0.6 height puts the upper edge at -0.3, just covering a mole 0.2 high
  // waiting at -0.4. Changing this height shows moles early or hides raised ones.
  a.ground = eng::makeSolidSprite("Range/MoleGround", {4, 0.6f}, {0.35f, 0.5f, 0.22f, 1});
  a.post = eng::makeSolidSprite("Range/PopUpPost", {0.03f, 0.3f}, {0.4f, 0.3f, 0.2f, 1});
  a.burst = painted("Range/Burst", 48, 48, {0.25f, 0.25f}, [](float x, float y) {
    // Doubled so that 1 is the middle of the picture's side.
    float dx = x - 0.5f, dy = y - 0.5f, d = std::hypot(dx, dy) * 2;
    // The absolute cosine of four times the angle peaks eight times round the circle, giving eight
    // rays between 0.55 and 1 long.
    float rays = 0.55f + 0.45f * std::abs(std::cos(std::atan2(dy, dx) * 4));
    // Opacity falls from full at the centre to nothing at the ray's tip: halfway out it is 127.
    // The test before it keeps the alpha from going negative.
    return d < rays ? Rgba{255, 240, 150, static_cast<uint8_t>(255 * (1 - d / rays))} : kNone;
  });
  return a;
}

}  // namespace

Art makeArt() {
  Art a;
  a.targets = {ringTarget("Range/Target", {236, 228, 205, 255}, {24, 24, 24, 255}),
               ringTarget("Range/TargetGreen", {214, 232, 204, 255}, {20, 60, 30, 255})};
  // The bullet mark template takes the front one, so the order matters.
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
  a.aim = painted("Range/Aim", 48, 48, {0.14f, 0.14f}, [](float x, float y) {
    float d = std::sqrt(ellipse(x, y, 0.5f, 0.5f, 0.5f, 0.5f));
    bool ring = d > 0.72f && d < 0.92f, dot = d < 0.14f;
    // The arms start at 0.3, leaving a clear gap round the dot, which ends at 0.14, and run out
    // through the ring.
    bool cross = (std::abs(x - 0.5f) < 0.03f || std::abs(y - 0.5f) < 0.03f) && d > 0.3f && d < 1;
    return ring || dot || cross ? Rgba{255, 40, 30, 230} : kNone;
  });
  a.arcade = makeArcadeArt();
  return a;
}

// The returned function owns the drawing through a shared pointer, so its copies, such as those
// kept by the templates, share one set of pictures. The reference it gives is good as long as one
// copy lives.
ArtSource drawnOnFirstUse() {
  auto art = std::make_shared<std::optional<Art>>();
  return [art]() -> const Art& {
    // The pictures are drawn on the first call; later calls find the optional filled.
    if (!*art) art->emplace(makeArt());
    return **art;
  };
}

// The gun rows and the hit effect look clips up by these exact names, so a rename here must be
// made there as well.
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
  audio.addClip("range_target_burst", 0.5);
}

}  // namespace content::range_scene
