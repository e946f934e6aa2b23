// The pieces of the shooting range's scene "5.Precision", built by the
// files of this folder: its pictures and sounds, its guns, its world, its
// menus and its round screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"

class LevelManagerScript;

namespace content::range_scene {

// The background pictures are 2048 x 1024 pixels; this many make a unit of
// the world, so that every one of them covers the view wherever the level
// puts it.
inline constexpr float kBackdropPixelsPerUnit = 350;

// The arcade modes' targets, the moles' ground and the targets' burst.
struct ArcadeArt {
  std::shared_ptr<eng::Sprite> disc, bigDisc, balloon, zombie, duck, mole, hole, ground, post, burst;
};
struct Art {
  std::vector<std::shared_ptr<eng::Sprite>> targets, marks, backgrounds, clouds;
  std::shared_ptr<eng::Sprite> aim;  // the aim mark: a red ring round its point
  ArcadeArt arcade;
};
Art makeArt();
// The pictures, drawn the first time they are asked for (by the range's
// scene or a template of its rounds), not at the game's start.
using ArtSource = std::function<const Art&()>;
ArtSource drawnOnFirstUse();
void registerRangeSounds(eng::Engine& e);

// One weapon card of the picker and its range gun.
struct Card {
  std::string gunTemplate;
  int levelClass;  // range::LevelClass
  int catalogueRow;
};
// The range guns' templates, one per card, in card order.
std::vector<Card> registerGuns(eng::Engine& e);
inline constexpr const char* kBulletMark = "Range/BulletMark";
inline constexpr const char* kPistolShell = "Range/PistolShell";
inline constexpr const char* kRifleShell = "Range/RifleShell";
inline constexpr const char* kHitEffect = "Range/HitEffect";
void registerRoundTemplates(eng::Engine& e, const ArtSource& art);

// The built-in copy of the level file.
const char* builtInLevelFile();

void buildWorld(LevelManagerScript& range, const Art& art);
void buildMenus(eng::Object* canvas, LevelManagerScript& range, const std::vector<Card>& cards);
void buildRoundScreen(eng::Object* canvas, LevelManagerScript& range);
// The arcade modes' targets, their spawners and pools, and the aim point's
// stick.
void buildArcade(LevelManagerScript& range, const ArcadeArt& art);

}  // namespace content::range_scene
