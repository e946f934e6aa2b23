// The side-scrolling runner: the controller on the scene's camera. It keeps
// the camera a little ahead of the running block, leapfrogs the two ground
// pieces at jumps, places the obstacles one at a time ahead of the view from
// a pool, and counts the obstacles passed through the trigger zone that the
// camera carries behind the block.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/engine.h"
#include "minigames/frame/mini_game_frame.h"

class BlockRunnerMain : public eng::Component {
  ENG_COMPONENT(BlockRunnerMain)
 public:
  static constexpr float kGroundSpacing = 115;  // the ground pieces' length

  static inline eng::Ref<BlockRunnerMain> Instance;
  static inline bool replay = false;  // the next creation starts play at once
  static inline bool gameOn = false;

  minigames::MiniGameFrame frame{*this, minigames::kBlockRunner};

  // ---- set in the scene ----
  eng::Ref<eng::Object> player;  // the running block
  std::array<eng::Ref<eng::Object>, 2> grounds;
  std::vector<eng::Ref<eng::Object>> obstacles;  // the pool, at the scene's root
  eng::Ref<eng::Text> gemDisplay;                // shows "0": nothing counts gems
  std::shared_ptr<eng::AudioClip> jumpSound, groundLandingSound, deathAudio;

  eng::Ref<eng::Object> posForNextObstacle;  // the camera's second child
  float botY = 0;                            // the ground pieces' height
  int nextGround = 0;                        // the piece to move next
  int previousGround = 1;                    // the piece in front
  float nextXCheckPos = 75;                  // camera x past which a jump moves a piece
  eng::Ref<eng::Object> obsToDeactivate;     // the obstacle just passed
  bool checkForColision = true;              // the zone counts an entry
  int score = 0;

  // ---- the frame's operations ----
  void StartGame();
  void ResumeGame() { frame.ResumeGame(); }
  void GoHome() { frame.GoHome(&replay); }
  void Replay() { frame.Replay(replay); }
  void WatchVideo() { frame.WatchVideo(); }
  void DelayAddForWatchVideo();
  void PlayClickSound() { frame.PlayClickSound(); }
  void GameOver();

  void GenerateNextObstacle();
  void CheckForRepositionGround();
  void PlayJumpSound() { frame.playEffect(jumpSound); }
  void PlayLandingSound() { frame.playEffect(groundLandingSound); }
  void PlayDeathSound() { frame.playEffect(deathAudio); }
  void UpdateGemDisplay() {}
  void PlayDiamondCollectSound() {}

  void Awake() override;
  void Start() override;
  void Update() override;
  // The zone behind the block, and the solid collider far behind it.
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() { return {.messages = {}, .delayed = {"DelayAddForWatchVideo"}}; }

 private:
  eng::Routine WindDelaySound() { return frame.WindDelaySound(); }
  eng::Routine DeactivateCurrentObstacle(eng::Ref<eng::Object> obs);
  void showScore();

  eng::Ref<eng::Object> placed_;  // the obstacle placed last
};
