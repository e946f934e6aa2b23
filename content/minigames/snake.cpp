// The snake-and-blocks climber, scene 7: the snake (its head and a
// placeholder segment that gives the spacing), the rows of five blocks and
// the balls, all hidden until play, the second-chance panel on the game
// panel, and the frame's menus.
#include <string>

#include "content/minigames/frame_menus.h"
#include "content/minigames/scene_parts.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/collider2d.h"
#include "engine/particles.h"
#include "minigames/snake/follow_parent.h"
#include "minigames/snake/snake_cam_control.h"
#include "minigames/snake/snake_control.h"

namespace content {

namespace {

using minigames::ClipRow;
using minigames::part;
using minigames::sceneText;
using minigames::sprite;

// The name ties two places together: registerSnake registers the segment builder under it, and the
// snake's control receives it as bodyPrefab.
constexpr char kSegmentTemplate[] = "Snake/Segment";
// With the camera at height 0 the view runs from -8 to 8, so a head starting at -3 has 5 units
// below it and 11 above.
constexpr float kViewHalfHeight = 8;
constexpr float kHeadRadius = 0.3f;
// Centre to centre. A segment is 1.7 * 0.3 = 0.51 across, so two neighbours at this spacing show a
// gap of 0.09.
constexpr float kSegmentSpacing = 0.6f;
constexpr float kHeadStartY = -3;
constexpr float kBelowPlay = -100;  // where new segments are made, so each trails from below
constexpr int kRows = 3;
constexpr int kBalls = 5;
constexpr ClipRow kBallCollected{"sn_ball", 0.3}, kObstacleHit{"sn_hit", 0.1}, kPointWon{"sn_point", 0.5};

namespace colour {
const eng::Color sky{0.07f, 0.09f, 0.14f, 1.f};
const eng::Color head{0.4f, 0.95f, 0.5f, 1.f};
const eng::Color segment{0.3f, 0.8f, 0.42f, 1.f};
const eng::Color number{0.05f, 0.05f, 0.08f, 1.f};
const eng::Color lives{1.f, 1.f, 1.f, 1.f};
const eng::Color ball{1.f, 0.85f, 0.25f, 1.f};
const eng::Color diamond{0.35f, 0.9f, 1.f, 1.f};
const eng::Color burst{1.f, 0.95f, 0.6f, 1.f};
const eng::Color ring{0.95f, 0.8f, 0.2f, 1.f};
}  // namespace colour

// Blocks run from green through yellow and orange to red and purple.
const eng::Gradient kBlockColours({{.time = 0, .color = {0.3f, 0.85f, 0.4f, 1}},
                                   {.time = 0.3f, .color = {0.95f, 0.85f, 0.25f, 1}},
                                   {.time = 0.55f, .color = {1, 0.55f, 0.2f, 1}},
                                   {.time = 0.8f, .color = {0.95f, 0.25f, 0.3f, 1}},
                                   {.time = 1, .color = {0.7f, 0.3f, 0.9f, 1}}});

// Builds one body segment for the template registry. It has no collider: only the head carries the
// snake's zone, and FollowParent is what ties the segment to the rest of the body.
eng::Object* buildSegment() {
  eng::Object* s = eng::CreateObject("Segment");
  s->setPosition({0, kBelowPlay, 0});
  sprite(s, "segment", glm::vec2(1.7f * kHeadRadius), colour::segment, eng::PartKind::Round);
  s->AddComponent<FollowParent>();
  return s;
}

// An effect shown for a moment on the head.
eng::Object* flash(const std::string& name, eng::Object* head, eng::Color c) {
  eng::Object* o = part(name, head, {0, 0});
  // Order -1 puts the flash behind the head, which draws at 1, so its larger square shows around
  // the head rather than over it.
  sprite(o, name, {1.2f, 1.2f}, c, eng::PartKind::Flash)->setSortingOrder(-1);
  o->SetActive(false);
  return o;
}

// Builds the snake and links it both ways with the camera's controller: the control gets the
// controller as levelGenerator, and the controller gets the head and the lives text. The effects
// and the text are children of the head, so they move with it and need no placing of their own.
SnakeControl* buildSnake(SnakeCamControl& game) {
  eng::Object* container = eng::CreateObject("Snake");
  eng::Object* head = part("Head", container, {0, kHeadStartY});
  sprite(head, "head", glm::vec2(2 * kHeadRadius), colour::head, eng::PartKind::Round)->setSortingOrder(1);
  auto* zone = head->AddComponent<eng::CircleCollider2D>();
  // The zone matches the drawn circle: radius 0.3 for a picture 0.6 across. Change both through
  // kHeadRadius.
  zone->setRadius(kHeadRadius);
  zone->setTrigger(true);
  auto* control = head->AddComponent<SnakeControl>();
  // The same constant places the head object above, so the control and the object start at one
  // height.
  control->playerY = kHeadStartY;
  control->bodyPrefab = kSegmentTemplate;
  control->levelGenerator = &game;
  control->killEffect = part("KillEffect", head, {0, 0.3f})->AddComponent<eng::ParticleSystem>();
  control->circleParticle = flash("CircleParticle", head, colour::burst);
  control->diamondParticle = flash("DiamondParticle", head, colour::diamond);
  eng::Object* lives = part("Lives", head, {0, 0.75f});
  game.lifesDisplay = sceneText(lives, "", 0.45f, colour::lives);
  // The scene's own segment: it gives the spacing and goes at the head's first frame.
  sprite(part("Placeholder", container, {0, kHeadStartY - kSegmentSpacing}), "segment",
         glm::vec2(1.7f * kHeadRadius), colour::segment, eng::PartKind::Round);
  game.snakeHead = head;
  return control;
}

// Builds one hidden row for the pool. The blocks all sit at the row's origin with empty numbers,
// so a row must have its blocks spread out and numbered before it is shown.
eng::Object* buildRow(int n, const std::shared_ptr<eng::Sprite>& picture) {
  eng::Object* row = eng::CreateObject("Row" + std::to_string(n));
  for (size_t i = 0; i < SnakeCamControl::kColumns; ++i) {
    eng::Object* block = eng::CreateObject("Block", row);
    // The tag tells a block from a ball, which is tagged "Ball"; code that compares tags depends
    // on this exact string.
    block->setTag("hehe");
    block->AddComponent<eng::SpriteRenderer>(picture);
    // The box is 0.02 smaller than the unit picture on each side, so blocks standing one unit
    // apart keep 0.04 between their boxes. Unlike the zones of the head and the balls, it is not
    // set as a trigger.
    block->AddComponent<eng::BoxCollider2D>()->setSize({0.96f, 0.96f});
    auto* number = sceneText(part("Number", block, {0, 0}), "", 0.42f, colour::number);
    number->setSortingOrder(1);
  }
  // Hiding the row hides its blocks too, so they need no switching one by one.
  row->SetActive(false);
  return row;
}

eng::Object* buildBall(int n, const std::shared_ptr<eng::Sprite>& picture) {
  eng::Object* ball = eng::CreateObject("Ball" + std::to_string(n));
  ball->setTag("Ball");
  ball->AddComponent<eng::SpriteRenderer>(picture)->setKind(eng::PartKind::Round);
  auto* zone = ball->AddComponent<eng::CircleCollider2D>();
  // A ball is as large as the head: the collectable picture is 2 * 0.3 = 0.6 across, which this
  // radius fits exactly.
  zone->setRadius(kHeadRadius);
  zone->setTrigger(true);
  sceneText(part("Number", ball, {0, 0}), "", 0.4f, colour::number)->setSortingOrder(1);
  ball->SetActive(false);
  return ball;
}

// The offer of a second chance over the game, with its three-second bar.
void buildSecondChance(SnakeCamControl& game, eng::Object* gamePanel) {
  // As a child of the game panel, the offer can show only while that panel is active.
  eng::Object* panel = ui::panel("SecondChanceMenu", gamePanel, {0, 0}, {900, 720}, ui::palette::panel);
  ui::label("Title", panel, {0, 250}, {860, 110}, "SECOND CHANCE?", 64);
  ui::label("Help", panel, {0, 130}, {800, 110}, "Watch a video and the snake plays on.", 36);
  ui::panel("RingBack", panel, {0, 20}, {600, 40}, {0.3f, 0.3f, 0.35f, 1})
      ->GetComponent<eng::Image>()
      ->raycastTarget = false;
  // The fill has the place and size of the grey back made just before it, so the back shows
  // wherever the fill does not cover it. The controller keeps the image to drive the bar.
  auto* fill = ui::panel("Ring", panel, {0, 20}, {600, 40}, colour::ring)->GetComponent<eng::Image>();
  fill->raycastTarget = false;
  game.secondChanceFill = fill;
  minigames::menuButton("btn_continue", panel, -170, "CONTINUE", game, "Continue");
  panel->SetActive(false);
  game.secondChanceMenu = panel;
}

// The order matters. The camera comes first because it carries the controller that the later steps
// fill in; the pictures precede the rows and balls that take them; the menus precede the
// second-chance panel, which needs frame.gameMenu as its parent.
void buildSnakeScene() {
  auto* game = minigames::buildGameCamera<SnakeCamControl>(kViewHalfHeight, colour::sky);
  auto& audio = eng::E().need<eng::AudioModule>();
  game->ballCollectedSound = audio.clip(kBallCollected.clip);
  game->obstacleHitSound = audio.clip(kObstacleHit.clip);
  game->pointWon = audio.clip(kPointWon.clip);

  // One white picture serves the blocks of every row, so a block's colour has to come from its own
  // renderer, not from a change to this picture.
  game->blockSprite = eng::makeSolidSprite("snake_block", {1, 1}, {1, 1, 1, 1});
  game->blockColors = kBlockColours;
  game->collectableSprite = eng::makeSolidSprite("snake_ball", glm::vec2(2 * kHeadRadius), colour::ball);
  // 2.4 * 0.3 = 0.72 across, a little larger than the ball's 0.6.
  game->diamondSprite = eng::makeSolidSprite("snake_diamond", glm::vec2(2.4f * kHeadRadius), colour::diamond);
  buildSnake(*game);
  // The rows and balls are made once, up front. The play-again button calls StartGame instead of
  // reloading the scene, so this same pool is there for the next round.
  for (int r = 0; r < kRows; ++r) game->blocksGroups.push_back(buildRow(r, game->blockSprite));
  for (int b = 0; b < kBalls; ++b) game->eatables.push_back(buildBall(b, game->collectableSprite));

  minigames::buildFrameMenus(*game, game->frame,
                             {.title = "SNAKE AND BLOCKS",
                              .help = "Hold a finger down and move it left or right to steer. "
                                      "A block costs as many segments as its number; a ball adds its number.",
                              .playAgainOp = "StartGame"});
  buildSecondChance(*game, game->frame.gameMenu.get());
}

}  // namespace

void registerSnake(eng::Engine& e) {
  // The clips and the template are registered under the names the scene builder uses; the builder
  // itself is only handed over here and looks the clips up when it runs.
  minigames::registerClips(e, {kBallCollected, kObstacleHit, kPointWon});
  e.registerTemplate(kSegmentTemplate, buildSegment);
  e.registerScene(::minigames::kSnake.scene, "SnakeVBlock", buildSnakeScene);
}

}  // namespace content
