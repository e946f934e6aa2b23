// A stand-in shooting range (scene 2, "5.Precision") until the range is
// built: its controller with the panel shown after a watched rewarded video,
// the scene's name and a way back to the menu.
#include "content/content.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "range/level_manager_script.h"

namespace content {

namespace {

class StandInRange : public eng::Component {
  ENG_COMPONENT(StandInRange)
 public:
  void Home() { eng::E().loadScene(kMainScene); }
  static eng::OpTable MakeOps() { return {{"Home", &StandInRange::Home}}; }
};

void buildRange() {
  eng::Object* ui = ui::canvas("RangeUI");
  auto* range = ui->AddComponent<LevelManagerScript>();
  ui::label("Title", ui, {0, 200}, {900, 100}, "SHOOTING RANGE", 56);
  eng::Object* bonus = ui::panel("afterRewardVideo", ui, {0, 0}, {600, 200}, ui::palette::panel);
  ui::label("Text", bonus, {0, 0}, {560, 80}, "BONUS", 40);
  bonus->SetActive(false);
  range->afterRewardVideo = bonus;
  auto* home = ui->AddComponent<StandInRange>();
  ui::button("btn_home", ui, {0, -200}, {300, 100}, ui::palette::button, "HOME")->onClick.bind(home, "Home");
}

}  // namespace

void registerRange(eng::Engine& e) { e.registerScene(kRangeScene, "5.Precision", buildRange); }

}  // namespace content
