// The stick-bridge game: the controller on the scene's camera. It holds the
// game's frame, grows the stick while the finger is down and lets it fall
// when the finger lifts, walks the figure over it, brings in the next
// platform, follows the figure with the camera, and ends the run with a
// splash when the figure falls.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/rigidbody2d.h"
#include "minigames/frame/mini_game_frame.h"

// The names the tip and the figure tell the zones they meet by.
namespace stick_bridge {
inline constexpr char kPlatform[] = "Platform";
inline constexpr char kPlatformEnd[] = "PlatformEnd";
inline constexpr char kBonus[] = "Bonus";
inline constexpr char kPlayer[] = "Player";
inline constexpr char kDiamond[] = "Diamond";
}  // namespace stick_bridge

class StickBridgeScript : public eng::Component {
  ENG_COMPONENT(StickBridgeScript)
 public:
  static inline eng::Ref<StickBridgeScript> Instance;
  static inline eng::Ref<eng::Rigidbody2D> playerRB;
  static inline eng::Ref<eng::Animator> playerAnimator;  // the walk; on only while walking
  static inline eng::Ref<eng::Object> s_stick, s_player;
  static inline int score = 0;
  static inline int diamonds = 0;          // nothing counts them
  static inline float stickSize = 0;       // the stick's length (vertical scale) while it grows
  static inline float startStickSize = 0;  // its length before it grows
  static inline bool rotateStick = false;  // the stick falls to the horizontal
  static inline bool movePlayer = false;   // the figure walks
  static inline bool isSurvival = false;   // the tip landed on a platform this turn
  static inline bool isDead = false;       // the figure falls
  static inline bool moveCam = false;      // the camera follows the walking figure

  minigames::MiniGameFrame frame{*this, minigames::kStickBridge};

  // ---- set in the scene ----
  std::vector<eng::Ref<eng::Object>> platforms;  // used in turn
  eng::Ref<eng::Object> stick, player;
  float minXplatformDistance = 2, maxXplatformDistance = 4;  // from a platform to the next
  float minPlatformScale = 40, maxPlatformScale = 120;       // a platform's width, local
  float platformYpos = 0;
  eng::Ref<eng::Object> bonus;  // the "+2" that rises from the bonus mark
  eng::Ref<eng::ParticleSystem> waterParticle;
  int brojka = 30;                    // splash particles
  eng::Ref<eng::Object> Pozadina;     // covers the scene while it sets up
  eng::Ref<eng::Object> Oblaci;       // clouds, started again at each start
  eng::Ref<eng::Object> Resurection;  // the figure's appearance, likewise
  eng::Ref<eng::AudioSource> audsrc;  // the walking sound
  std::shared_ptr<eng::AudioClip> stickFalling, stickFallen, bonusPoint, dropIntheWater, ressurSnd;

  bool gameOn = false;
  glm::vec3 camStartPos{0.f}, playerStartPos{0.f};
  float playerCamXoffset = 0;
  int platformCtrl = 0;      // the platform last brought in
  int activePlatformId = 0;  // the platform the figure stands on
  eng::Ref<eng::Object> _prevPlatform, _nextPlatform;
  float rotCtrl = 0;  // the stick's angle: 0 upright, -90 flat, -180 hanging
  bool stickInDeadPos = false;
  bool incStick = false;
  bool playerRotated = false;  // flipped by a tap

  // ---- the frame's operations ----
  void StartGame();
  void ResumeGame() { frame.ResumeGame(); }
  void GoHome() { frame.GoHome(); }
  void WatchVideo() {}  // this game has no video offer
  void PlayClickSound() { frame.PlayClickSound(); }
  void GameOver();

  void AddOneScore();
  void AddOneDiamond() {}
  void GameOverDelayed();
  void GenerateNextPlatform();
  void InitStartingPlatforms();
  void StartGameDelayed() { gameOn = true; }
  void Vibrate();
  void PlayBonusPoint() { frame.playEffect(bonusPoint); }
  void ActivateBonusEffect(glm::vec3 pos);
  static void RepositionStick();
  // The figure stops and falls into the water: the run is over.
  void figureFalls();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() {
    return {.messages = {},
            .delayed = {"StartGameDelayed", "GenerateNextPlatform", "Vibrate", "GameOverDelayed"}};
  }

 private:
  eng::Routine WindDelaySound() { return frame.WindDelaySound(); }
  eng::Routine SetUp();
  eng::Routine CheckIfAlive();
  eng::Routine MoveInNextPlatform(eng::Ref<eng::Object> nextPlatform, eng::Ref<eng::Object> previousPlatform);
  eng::Routine SndandEff();
  eng::Routine _ActivateBonusEffect(glm::vec3 pos);
  void growOrDrop(bool down, bool held, bool up);
  void letGo();
  void lieFlat();
  void walk();
  void turnStick(float degrees);
  void showScores();

  // A press or a release in a frame without a physics step waits for the next step.
  uint64_t steppedFrame_ = 0;
  bool pendingDown_ = false, pendingUp_ = false;
};
