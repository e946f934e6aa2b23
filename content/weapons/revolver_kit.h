// What the builders of both revolver sets share: the frame's layout, the
// colours, the lengths of every clip and sound, and the pieces every
// revolver has (body, crane, cylinder, diagram, hammer, trigger), each
// built without its set's component, which the set's builder adds.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/weapons/model_parts.h"
#include "content/weapons/revolvers.h"
#include "engine/audio.h"
#include "engine/engine.h"

namespace content::weapons::revolvers {

using parts::Place;

// Where the parts lie, in the weapon's own units (the screen is 10 high);
// the frame's centre is near the origin, the muzzle to the right.
struct Layout {
  Place frame, barrel, underlug, grip;
  Place guardBottom, guardFront, frontSight;
  float gripTilt;  // degrees; the grip's foot leans back
  glm::vec2 hammerPivot, hammerSize;
  glm::vec2 triggerPivot, triggerSize;  // the blade hangs below its pivot
  Place cylinder;                       // "barel3d", closed
  glm::vec2 swungOut;                   // from its place, when the crane swings it out
  float chamberRadius;                  // the chambers' circle in the cylinder
  glm::vec2 muzzle;
  glm::vec2 cockIndicator;
  glm::vec2 diagram;  // the cylinder seen from behind, beside the weapon
  float diagramRadius, diagramChamber;
  Place latch;           // a swing-out cylinder's latch, on the frame behind it
  Place gate;            // the single action's loading gate, hinged at its foot
  Place rodOnCrane;      // a swing-out cylinder's ejector rod, from the crane
  Place rodUnderBarrel;  // the single action's
  glm::vec2 pin;         // the single action's ejector pin, at the gate
  glm::vec2 zone;        // the loading zone around the cylinder or the gate
  glm::vec2 roundRest, clipRest;
  glm::vec2 split;  // the gap between cylinder and barrel
};
extern const Layout kFrame;

// How far in front of the frame each kind of part stands (the camera looks
// along +z), and how thick the parts are.
namespace depth {
inline constexpr float frame = 0;
inline constexpr float cylinder = -0.1f;
inline constexpr float part = -0.35f;  // the hammer, trigger, latch, rod and loaders
inline constexpr float diagram = -0.5f;
}  // namespace depth
inline constexpr float kThick = 0.4f, kThin = 0.2f;

namespace colour {
inline const eng::Color frame{0.66f, 0.67f, 0.72f, 1};
inline const eng::Color barrel{0.58f, 0.6f, 0.65f, 1};
inline const eng::Color cylinder{0.5f, 0.53f, 0.6f, 1};
inline const eng::Color grip{0.5f, 0.3f, 0.16f, 1};
inline const eng::Color hammer{0.36f, 0.37f, 0.44f, 1};
inline const eng::Color trigger{0.85f, 0.2f, 0.2f, 1};
inline const eng::Color latch{0.95f, 0.85f, 0.2f, 1};
inline const eng::Color rod{0.35f, 0.7f, 0.35f, 1};
inline const eng::Color indicator{0.95f, 0.3f, 0.25f, 1};
inline const eng::Color bulletTip{0.85f, 0.5f, 0.28f, 1};
inline const eng::Color brass{1.f, 0.82f, 0.25f, 1};
inline const eng::Color moonClip{0.75f, 0.75f, 0.8f, 1};
inline const eng::Color flash{1.f, 0.6f, 0.1f, 1};
inline const eng::Color smoke{0.8f, 0.8f, 0.8f, 0.6f};
inline const eng::Color diagram{0.24f, 0.25f, 0.3f, 0.95f};
inline const eng::Color hole{0.05f, 0.05f, 0.06f, 1};
// A live round in the diagram: drawn full (the game colours it over-white
// when it loads, white when it fills, gray when it is spent).
inline const eng::Color round{1.f, 0.85f, 0.f, 1};
inline const eng::Color struckPrimer{0.85f, 0.1f, 0.1f, 1};
inline const eng::Color marker{0.9f, 0.9f, 0.95f, 1};
}  // namespace colour

inline glm::vec3 at(glm::vec2 p, float z) { return {p.x, p.y, z}; }
inline glm::vec3 slab(glm::vec2 size, float thickness) { return {size.x, size.y, thickness}; }

// The clips and sounds of the revolvers, of the lengths their tables give.
std::shared_ptr<eng::AudioClip> sound(const std::string& name);
parts::ClipPtr moveClip(const std::string& name, glm::vec3 from, glm::vec3 to, const std::string& path = "");
parts::ClipPtr turnClip(const std::string& name, float fromDeg, float toDeg, const std::string& path = "");
double clipLength(const std::string& name);
// A sound source of its own on an object, playing one clip.
eng::AudioSource* source(eng::Object* o, const std::string& clip);

// The display objects of a controller's chambers, filled by the builders.
struct ChamberDisplays {
  int chambers;
  std::array<eng::Ref<eng::Object>, 6>&metak, &buletUsed, &bullet, &shell;
};
template <class Controller>
ChamberDisplays displaysOf(Controller& c) {
  return {c.bulletnumberInt, c.metak, c.buletUsed, c.bullet, c.shell};
}

// The root with its _toolScript.
eng::Object* buildRoot(const std::string& name);
// "Model", which holds the gun, and its frame, barrel, grip and fittings.
eng::Object* buildModel(eng::Object* root, bool singleAction);
// The crane "chamber", which swings the cylinder out of the frame and back.
eng::Object* buildCrane(eng::Object* model);
// The cylinder "barel3d", its chambers' cases and bullets on it.
eng::Object* buildCylinder(eng::Object* crane, const ChamberDisplays& d);
// The cylinder seen from behind, "Diagram", with its chambers.
eng::Object* buildDiagram(eng::Object* root, const ChamberDisplays& d, bool singleAction);
// The hammer "Oroz", which turns about its foot.
eng::Object* buildHammer(eng::Object* model);
// The trigger's collider "trigger" and its blade "okidac", which plays the
// trigger's states.
eng::Object* buildTrigger(eng::Object* model, eng::Object*& blade);
// The latch "otvarac" of a kind and its states; the gate folds about its foot.
eng::Object* buildLatch(eng::Object* model, Latch kind);
// The latch's component of a set on the latch of a kind: its kind's flag,
// its sounds and the cylinder its animator swings.
template <class LatchClass>
LatchClass* addLatch(eng::Object* latch, Latch kind, eng::Object* crane) {
  auto* c = latch->AddComponent<LatchClass>();
  c->lockColt = kind == Latch::Colt;
  c->lockSlide = kind == Latch::Slide;
  c->lockRotate = kind == Latch::Rotate;
  c->BurenceOtv = source(latch, "RevolverLatchOpen");
  c->BurenceZat = source(latch, "RevolverLatchShut");
  c->chamberObj = crane;
  return c;
}
// The ejector rod "ejector" and its states: on the crane of a swing-out
// cylinder, under the barrel of a single action.
eng::Object* buildRod(eng::Object* model, eng::Object* crane, bool singleAction);
// The cases "Cases" that fall as the rod works.
eng::Object* buildFallingCases(eng::Object* holder, glm::vec3 from, int cases);
// Where a round goes in: the swung-out cylinder, or the gate.
glm::vec3 loadPoint(bool singleAction);
// A tap loader's picture at rest, and the copy of it that goes in.
eng::Object* buildTapLoader(eng::Object* root, const std::string& name, bool moonClip, eng::Object*& copy);
// A muzzle-flash holder: its own flash, two more and a smoke.
eng::Object* buildFlashHolder(eng::Object* model, eng::Object*& flash1, eng::Object*& flash2,
                              eng::Object*& smoke);

// The full set's parts and the simplified set's, on the frame.
void buildFullSet(const RevolverModel& m, eng::Object* root);
void buildSimplifiedSet(const RevolverModel& m, eng::Object* root);

}  // namespace content::weapons::revolvers
