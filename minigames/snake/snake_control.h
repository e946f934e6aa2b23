// The snake's head: it climbs by itself, ever faster, and follows the
// finger sideways; a block it runs into stops it and is worn down by one
// every three frames, each point costing the tail segment; a ball adds
// segments.
#pragma once

#include <string>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/text_mesh.h"

class SnakeCamControl;

class SnakeControl : public eng::Component {
  ENG_COMPONENT(SnakeControl)
 public:
  static inline float playerLeftClampX = 0;  // the screen's edges less 0.5
  static inline float playerRightClampX = 0;
  static inline float offset = 0;  // between two neighbouring segments
  static inline bool moveUp = false;

  // ---- set in the scene ----
  float playeryerSpeed = 10;  // how fast the head follows the finger, a second
  float playerY = -3;         // the head's start height
  eng::Ref<SnakeCamControl> levelGenerator;
  std::string bodyPrefab;  // the template of a segment
  eng::Ref<eng::ParticleSystem> killEffect;
  eng::Ref<eng::Object> circleParticle, diamondParticle;

  eng::Ref<eng::Object> parent;       // the container of the head and the segments
  float posy = 0;                     // the climb height
  float speed = 0.05f;                // climb a frame
  int frameCounter = 0;               // frames since the last tick on the block
  eng::Ref<eng::Object> goToDestroy;  // the block being worn down
  int blockValue = 0;
  int numberOfHits = 0;
  eng::Ref<eng::TextMesh> blockText;
  float yPosOfCollObj = 0;

  void StartGame();
  void turnOffParticleCircle();
  void turnOffParticleDiamond();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() {
    return {.messages = {}, .delayed = {"turnOffParticleCircle", "turnOffParticleDiamond"}};
  }

 private:
  void grow(int segments);
  void steer();
  void tick();
  void breakBlock(eng::Object& block);
  void restart(const eng::Ref<eng::Object>& effect, const char* turnOff);
};
