#include "content/minigames/frame_menus.h"

#include <stdexcept>

#include "content/ui.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "services/ad_manager.h"
#include "services/host_names.h"

namespace content::minigames {

namespace {

// Every button clicks and then does its work; the scene is refused when the
// controller lacks the operation.
void bindOp(eng::Button* b, eng::Component& controller, const char* op) {
  for (const char* name : {"PlayClickSound", op}) {
    if (!controller.ops().find(eng::opId(name)))
      throw std::logic_error(std::string(controller.typeName()) + " has no operation " + name);
    b->onClick.bind(&controller, name);
  }
}

eng::Object* menuPanel(const std::string& name, eng::Object* ui, glm::vec2 size) {
  return ui::panel(name, ui, {0, 0}, size, ui::palette::panel);
}

}  // namespace

eng::Button* menuButton(const std::string& name, eng::Object* menu, float y, const std::string& caption,
                        eng::Component& controller, const char* op) {
  eng::Button* b = ui::button(name, menu, {0, y}, {440, 130}, ui::palette::button, caption);
  b->object()->findChild("Text")->GetComponent<eng::Text>()->fontSize = 44;
  bindOp(b, controller, op);
  return b;
}

void registerFrameSounds(eng::Engine& e) {
  auto& audio = e.need<eng::AudioModule>();
  audio.addClip(kClickClip, 0.15);
  audio.addClip(kMenuInClip, 0.8);
  audio.addClip(kGameOverClip, 1.5);
  audio.addClip(kMusicClip, 60);
}

void buildAdManager() { eng::CreateObject(host_object::AdManager)->AddComponent<AdManager>(); }

eng::Object* buildCamera(float orthographicSize, eng::Color background) {
  eng::Object* cam = eng::CreateObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setPosition({0, 0, -10});
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->orthographicSize = orthographicSize;
  camera->backgroundColor = background;
  return cam;
}

void buildFrameSounds(eng::Object* holder, ::minigames::MiniGameFrame& frame) {
  auto& audio = eng::E().need<eng::AudioModule>();
  frame.effectsAsrc = eng::CreateObject("Effects", holder)->AddComponent<eng::AudioSource>();
  auto* music = eng::CreateObject("Music", holder)->AddComponent<eng::AudioSource>();
  music->setClip(audio.clip(kMusicClip));
  music->setLoop(true);
  frame.musicAsrc = music;
  frame.clickSound = audio.clip(kClickClip);
  frame.menuInSound = audio.clip(kMenuInClip);
  frame.gameOverSound = audio.clip(kGameOverClip);
}

eng::Object* buildFrameMenus(eng::Component& controller, ::minigames::MiniGameFrame& frame,
                             const FrameMenuTexts& texts) {
  eng::Object* ui = ui::canvas("MiniGameUI", 1);

  eng::Object* start = menuPanel("StartMenu", ui, {900, 1000});
  ui::label("Title", start, {0, 360}, {860, 120}, texts.title, 72);
  ui::label("Help", start, {0, 130}, {800, 260}, texts.help, 36);
  menuButton("btn_play", start, -120, "PLAY", controller, "StartGame");
  menuButton("btn_start_home", start, -320, "HOME", controller, "GoHome");
  frame.startMenu = start;

  // The game panel spans the screen and takes no touches: only its score,
  // at the top of the screen, shows.
  eng::Object* game = ui::panel("GameMenu", ui, {0, 0}, {10, 10}, {0, 0, 0, 0});
  game->GetComponent<eng::Image>()->raycastTarget = false;
  auto* gameRect = game->GetComponent<eng::RectTransform>();
  gameRect->setAnchors({0, 0}, {1, 1});
  gameRect->setSizeDelta({0, 0});
  gameRect->setAnchoredPosition({0, 0});
  // A dim plate behind the score keeps it readable over a light sky or a cloud.
  ui::panel("ScorePlate", game, {0, 0}, {300, 200}, {0, 0, 0, 0.3f})
      ->GetComponent<eng::Image>()
      ->raycastTarget = false;
  ui::label("txt_score_label", game, {0, 0}, {600, 70}, "SCORE", 36);
  frame.scoreDisplay = ui::label("txt_score", game, {0, 0}, {600, 110}, "0", 96);
  for (auto [name, y] : {std::pair{"ScorePlate", -115.f}, std::pair{"txt_score_label", -70.f},
                         std::pair{"txt_score", -150.f}}) {
    auto* rt = game->findChild(name)->GetComponent<eng::RectTransform>();
    rt->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rt->setAnchoredPosition({0, y});
  }
  frame.gameMenu = game;

  eng::Object* over = menuPanel("GameOverMenu", ui, {900, 1000});
  ui::label("Title", over, {0, 380}, {860, 120}, "GAME OVER", 72);
  ui::label("txt_final_label", over, {0, 250}, {600, 80}, "SCORE", 40);
  frame.gameOverCoindDispay = ui::label("txt_final_score", over, {0, 150}, {600, 120}, "0", 96);
  if (texts.videoOffer) {
    frame.watchVideoText =
        ui::label("txt_watch_video", over, {0, 40}, {800, 70}, "WATCH A VIDEO TO DOUBLE", 34)->object();
    frame.watchVideoButton =
        menuButton("btn_watch_video", over, -60, "DOUBLE IT", controller, "WatchVideo")->object();
  }
  menuButton("btn_replay", over, -210, "PLAY AGAIN", controller, texts.playAgainOp);
  menuButton("btn_over_home", over, -370, "HOME", controller, "GoHome");
  over->SetActive(false);
  frame.gameOverMenu = over;

  // The pause menu has no replay: a replay from a paused game would start it frozen.
  // It spans the screen, so nothing of the game or of a menu under it shows
  // through or sticks out around it (the back key lays it over the game-over menu).
  eng::Object* pause = ui::stretch(menuPanel("PauseMenu", ui, {800, 700}));
  ui::label("Title", pause, {0, 230}, {760, 120}, "PAUSED", 72);
  menuButton("btn_resume", pause, 30, "RESUME", controller, "ResumeGame");
  menuButton("btn_pause_home", pause, -170, "HOME", controller, "GoHome");
  pause->SetActive(false);
  frame.exitMenu = pause;

  game->SetActive(false);
  return ui;
}

}  // namespace content::minigames
