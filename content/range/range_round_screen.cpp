// The round screen: the level, the shots left, the last shot's score and
// the running total against the required score, the countdown, the target
// preview, the stick, the fire, reload and rapid-fire controls and the clip
// count; over it the results panel, the video offer and the bonus panel.
#include "content/panel_switch.h"
#include "content/pointer_binding.h"
#include "content/range/range_parts.h"
#include "content/ui.h"
#include "engine/animation_clip.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "range/level_manager_script.h"
#include "range/precision_level.h"
#include "range/target_preview.h"
#include "range/touch_stick.h"

namespace content::range_scene {

namespace {

const eng::Color kHud{0, 0, 0, 0.45f};
const eng::Color kFire{0.8f, 0.3f, 0.2f, 1};
constexpr glm::vec2 kResultButton{420, 84};
// Each aspect's states at the start and at the end of a round; every pair
// plays the same way: the results stay hidden while a round runs, and pop
// up at its end.
constexpr const char* kStartStates[] = {"StartRound", "StartRound43", "Start_Round_16_9", "Start_Round_20_9",
                                        "Start_Round_24_9"};
constexpr const char* kEndStates[] = {"RoundOver", "EndRound43", "End_Round_16_9", "End_Round_20_9",
                                      "End_Round_24_9"};

eng::Object* pinned(eng::Object* o, glm::vec2 anchor, glm::vec2 offset) {
  auto* rt = o->GetComponent<eng::RectTransform>();
  rt->setAnchors(anchor, anchor);
  rt->setAnchoredPosition(offset);
  return o;
}

void fillScreen(eng::Object* o) {
  auto* rt = o->GetComponent<eng::RectTransform>();
  rt->setAnchors({0, 0}, {1, 1});
  rt->setSizeDelta({0, 0});
}

// The round's readouts and controls give way to the results, which keep the
// target preview and the back button beside them.
void addRoundStates(eng::Object* screen) {
  auto start = std::make_shared<eng::AnimationClip>("StartRound", 0.3f);
  start->active("RoundOver", {{0, false}})
      .active("Hud", {{0, true}})
      .scale("Hud", {{0, {1.1f, 1.1f, 1}}, {0.3f, {1, 1, 1}}});
  auto end = std::make_shared<eng::AnimationClip>("RoundOver", 0.35f);
  end->active("RoundOver", {{0, true}})
      .active("Hud", {{0, false}})
      .scale("RoundOver", {{0, {0.6f, 0.6f, 1}}, {0.35f, {1, 1, 1}}});
  auto* animator = screen->AddComponent<eng::Animator>();
  for (const char* s : kStartStates) animator->addState(s, start);
  for (const char* s : kEndStates) animator->addState(s, end);
}

// A value in a box whose own text is its caption, above it (the range
// changes some captions by mode).
eng::Text* readout(eng::Object* hud, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                   const std::string& caption, int fontSize = 40, const std::string& valueName = "Value") {
  eng::Object* box = pinned(ui::panel(name, hud, {}, size, kHud), anchor, at);
  box->GetComponent<eng::Image>()->raycastTarget = false;
  eng::Text* title = box->AddComponent<eng::Text>(caption);
  title->fontSize = 22;
  title->color = ui::palette::mark;
  title->alignment = eng::TextAlign::UpperCenter;
  title->raycastTarget = false;
  return ui::label(valueName, box, {0, -16}, {size.x - 10, 56}, "", fontSize);
}

void buildHud(eng::Object* screen, LevelManagerScript& range) {
  eng::Object* hud = ui::panel("Hud", screen, {}, {1920, 1080}, eng::Color(0, 0, 0, 0));
  fillScreen(hud);
  hud->GetComponent<eng::Image>()->raycastTarget = false;

  // The top bar, from the right after the back button: shots left, the
  // running total against the required score, the last shot, the level.
  range.bulletsLeft = readout(hud, "ShotsLeft", {1, 1}, {-310, -70}, {200, 110}, "SHOTS LEFT");
  // The running total against the required score (the combo in the arcade
  // modes), and the last shot's score (the score).
  range.comboDisplay = readout(hud, "Required", {1, 1}, {-550, -70}, {270, 110}, "REQUIRED", 34, "Combo");
  range.scoreDisplay = readout(hud, "LastShot", {1, 1}, {-810, -70}, {230, 110}, "LAST SHOT", 44);
  eng::Object* levelBox = pinned(ui::panel("Level", hud, {}, {150, 110}, kHud), {1, 1}, {-1010, -70});
  levelBox->GetComponent<eng::Image>()->raycastTarget = false;
  range.levelNameDisplay = ui::label("LevelName", levelBox, {0, 0}, {150, 100}, "", 26);

  eng::Object* timer = pinned(ui::panel("Timer", hud, {}, {200, 110}, kHud), {1, 1}, {-105, -200});
  timer->GetComponent<eng::Image>()->raycastTarget = false;
  ui::label("Caption", timer, {0, 30}, {190, 36}, "TIME", 22)->color = ui::palette::mark;
  eng::Text* seconds = ui::label("TimerText", timer, {0, -16}, {190, 56}, "", 44);
  auto* tick = seconds->gameObject().AddComponent<eng::AudioSource>();
  tick->setClip(eng::E().need<eng::AudioModule>().clip("range_timer_tick"));
  range.timer = seconds;
  range.timerHolder = timer;
  timer->SetActive(false);

  eng::Object* stick = pinned(ui::panel("Stick", hud, {}, {300, 300}, {1, 1, 1, 0.12f}), {0, 0}, {200, 200});
  auto* pad = stick->AddComponent<TouchStick>();
  eng::Object* knob = ui::panel("Knob", stick, {}, {120, 120}, {1, 1, 1, 0.35f});
  knob->GetComponent<eng::Image>()->raycastTarget = false;
  ui::label("Text", stick, {0, -175}, {300, 30}, "AIM", 22);
  pad->knob = knob;
  range.touchPad = stick;

  auto* fire = ui::button("btn_fire", hud, {}, {230, 230}, kFire, "FIRE");
  pinned(fire->object(), {1, 0}, {-170, 170});
  fire->onClick.bind(&range, "FireBullet");
  auto* hold = fire->object()->AddComponent<PointerDownBinding>();
  hold->onDown.bind(&range, "StartRafal");
  hold->onUp.bind(&range, "StopRafal");
  range.fireButton = fire;
  auto* reload = ui::button("btn_reload", hud, {}, {160, 120}, ui::palette::button, "RELOAD");
  pinned(reload->object(), {1, 0}, {-400, 110});
  reload->onClick.bind(&range, "ReloadWeapon");
  range.reloadButton = reload;
  auto* rapid = ui::toggle("RapidFire", hud, {}, "RAPID FIRE");
  pinned(rapid->object(), {1, 0}, {-300, 330});
  rapid->onValueChanged.bind(&range, "EnableRafal");
  rapid->object()->SetActive(false);
  range.rafalFireToggle = rapid;
  range.bulletDisplay = readout(hud, "Clip", {1, 0}, {-400, 250}, {160, 100}, "CLIP");
}

// What stays on the round screen with the results: the target as its
// camera frames it, with the round's shots on it, and the back button.
void buildPreviewAndBack(eng::Object* screen, LevelManagerScript& range) {
  // The target as its camera frames it.
  eng::Object* preview = pinned(ui::panel("TargetPreview", screen, {}, {320, 320}, {0.55f, 0.72f, 0.9f, 1}),
                                {0, 1}, {190, -190});
  preview->GetComponent<eng::Image>()->raycastTarget = false;
  // A scroll view switched off: it shows what it holds only inside itself
  // and takes no drags.
  preview->AddComponent<eng::ScrollRect>()->setEnabled(false);
  auto* window = preview->AddComponent<TargetPreview>();
  window->target =
      ui::panel("PreviewTarget", preview, {}, {10, 10}, eng::Color(1))->GetComponent<eng::Image>();
  window->aimPoint =
      ui::panel("PreviewAim", preview, {}, {10, 10}, {1, 0.15f, 0.1f, 1})->GetComponent<eng::Image>();
  for (auto* img : {window->target.get(), window->aimPoint.get()}) img->raycastTarget = false;
  ui::label("Caption", preview, {0, -140}, {300, 30}, "TARGET", 20)->color = ui::palette::text;
  range.targetPreview = preview;

  auto* back = ui::button("btn_back_round", screen, {}, {170, 80}, ui::palette::close, "BACK");
  back->onClick.bind(&range, "BackButton");
  pinned(back->object(), {1, 1}, {-105, -65});
}

void buildResults(eng::Object* screen, LevelManagerScript& range) {
  // Beside the target preview, which shows the round's shots on the target,
  // and under the back button even at 4:3.
  eng::Object* panel = ui::panel("RoundOver", screen, {130, -50}, {900, 940}, {0.1f, 0.12f, 0.16f, 0.97f});
  range.roundOver = panel;
  range.roundOverLevelName = ui::label("ResultLevel", panel, {210, 400}, {420, 60}, "", 40);
  range.levelStatusDisplay = ui::label("Status", panel, {210, 330}, {420, 60}, "", 34);
  ui::label("ScoreCaption", panel, {210, 265}, {420, 34}, "SCORE", 24)->color = ui::palette::mark;
  range.roundOverCurrentScoreDisplay = ui::label("Score", panel, {210, 218}, {420, 60}, "", 48);
  ui::label("RequiredCaption", panel, {210, 150}, {420, 34}, "REQUIRED", 24)->color = ui::palette::mark;
  range.roundOverReqScoreDisplay = ui::label("RequiredScore", panel, {210, 105}, {420, 50}, "", 36);

  // The rows of shots grow up from their place as a round lists them.
  eng::Object* rows = ui::panel("Rows", panel, {}, {332, 0}, eng::Color(0, 0, 0, 0));
  rows->GetComponent<eng::Image>()->raycastTarget = false;
  auto* rowsRect = rows->GetComponent<eng::RectTransform>();
  rowsRect->setAnchors({0, 1}, {0, 1});
  rowsRect->setPivot({0.5f, 0});
  rowsRect->setAnchoredPosition({166.75f, -858});
  for (int i = 0; i < range::kResultRows; ++i) {
    // A row runs on past the holder's width, into the panel's left half.
    eng::Text* row = ui::label("Row" + std::to_string(i + 1), rows, {}, {420, 49}, "", 26);
    row->alignment = eng::TextAlign::MiddleLeft;
    auto* rt = row->gameObject().GetComponent<eng::RectTransform>();
    rt->setAnchors({0, 1}, {0, 1});
    rt->setPivot({0, 1});
    rt->setAnchoredPosition({20, -49.f * static_cast<float>(i)});
    row->gameObject().SetActive(false);
  }
  range.scoreHolder = rowsRect;
  range.defaultTextColor = ui::palette::text;
  range.defaultScoreColor = ui::palette::text;

  auto* replay = ui::button("btn_replay", panel, {210, 0}, kResultButton, ui::palette::button, "PLAY AGAIN");
  replay->onClick.bind(&range, "Replay");
  // The next level is chosen on the level list, which the button opens.
  auto* next =
      ui::button("btn_next_level", panel, {210, -110}, kResultButton, ui::palette::bar, "NEXT LEVEL");
  next->onClick.bind(&range, "PlayNextPrecisionLevel");
  next->onClick.bind(&range, "BackButton");
  range.nextButton = next;
  auto* board = ui::button("btn_scores", panel, {210, -220}, kResultButton, ui::palette::toggle, "SCORES");
  board->onClick.bind(&range, "LeaderBoardUI");
  auto* home = ui::button("btn_home", panel, {210, -330}, kResultButton, ui::palette::close, "CHOOSE WEAPON");
  home->onClick.bind(&range, "PrecisionHome");
  panel->SetActive(false);
}

void buildVideoPanels(eng::Object* canvas, LevelManagerScript& range) {
  // The offer and the bonus keep between the round screen's corners at 4:3.
  eng::Object* offer = ui::panel("VideoOffer", canvas, {0, 0}, {720, 440}, {0.12f, 0.15f, 0.2f, 0.98f});
  ui::label("Title", offer, {0, 150}, {680, 70}, "ONE MORE CHANCE", 48);
  ui::label("Text", offer, {0, 75}, {680, 50}, "WATCH A VIDEO FOR TWO MORE SHOTS", 30);
  eng::Text* extra = ui::label("BonusTime1", offer, {0, 20}, {680, 44}, "AND FIVE MORE SECONDS", 28);
  extra->color = ui::palette::mark;
  extra->gameObject().SetActive(false);
  range.bonusTimeText1 = extra->object();
  auto* watch =
      ui::button("btn_watch_video", offer, {-170, -120}, {300, 110}, ui::palette::bar, "WATCH VIDEO");
  watch->onClick.bind(&range, "ShowVideoAd");
  watch->onClick.bind(watch->object()->AddComponent<PanelSwitch>(offer), "Hide");
  auto* skip = ui::button("btn_skip_video", offer, {170, -120}, {300, 110}, ui::palette::close, "NO, THANKS");
  skip->onClick.bind(&range, "SkipWatchingVideo");
  offer->SetActive(false);
  range.videoAdMenu = offer;

  eng::Object* bonus = ui::panel("afterRewardVideo", canvas, {0, 0}, {720, 440}, {0.12f, 0.2f, 0.15f, 0.98f});
  ui::label("Title", bonus, {0, 140}, {680, 70}, "BONUS", 52);
  ui::label("Text", bonus, {0, 60}, {680, 50}, "TWO MORE SHOTS", 32);
  eng::Text* time = ui::label("BonusTime", bonus, {0, 0}, {680, 44}, "FIVE MORE SECONDS", 28);
  time->color = ui::palette::mark;
  time->gameObject().SetActive(false);
  range.bonusTimeText = time->object();
  auto* claim = ui::button("btn_claim_bonus", bonus, {0, -120}, {300, 110}, ui::palette::bar, "CLAIM");
  claim->onClick.bind(&range, "ClaimBonusAfterVideo");
  bonus->SetActive(false);
  range.afterRewardVideo = bonus;
}

}  // namespace

void buildRoundScreen(eng::Object* canvas, LevelManagerScript& range) {
  eng::Object* screen = ui::panel("RoundScreen", canvas, {}, {1920, 1080}, eng::Color(0, 0, 0, 0));
  fillScreen(screen);
  screen->GetComponent<eng::Image>()->raycastTarget = false;
  screen->AddComponent<eng::AudioSource>();
  addRoundStates(screen);
  buildHud(screen, range);
  buildPreviewAndBack(screen, range);
  buildResults(screen, range);
  screen->SetActive(false);
  range.gameUI = screen;
  buildVideoPanels(canvas, range);
}

}  // namespace content::range_scene
