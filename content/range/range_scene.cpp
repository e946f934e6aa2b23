// The shooting range, scene 2 "5.Precision": its controller on
// "LevelManager", the world (camera, background, sky, target, effects), the
// menus (weapon cards, level list, briefing) and the round screen with the
// results, the video offer and the bonus panel.
#include "content/content.h"
#include "content/range/range_parts.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/audio.h"
#include "range/level_manager_script.h"

namespace content {

namespace {

void buildRange(const range_scene::Art& art, const std::vector<range_scene::Card>& cards) {
  auto& audio = eng::E().need<eng::AudioModule>();
  eng::Object* controller = eng::CreateObject("LevelManager");
  controller->AddComponent<eng::AudioSource>();
  auto* range = controller->AddComponent<LevelManagerScript>();
  range->nextButtonAudio = audio.clip("btn_next_click");
  range->localXml = range_scene::builtInLevelFile();
  for (const auto& c : cards) range->weapons.push_back(c.gunTemplate);

  range_scene::buildWorld(*range, art);
  range_scene::buildArcade(*range, art.arcade);
  eng::Object* ui = ui::canvas("RangeUI");
  range_scene::buildMenus(ui, *range, cards);
  range_scene::buildRoundScreen(ui, *range);
}

}  // namespace

void registerRange(eng::Engine& e) {
  range_scene::registerRangeSounds(e);
  range_scene::ArtSource art = range_scene::drawnOnFirstUse();
  auto cards = range_scene::registerGuns(e);
  range_scene::registerRoundTemplates(e, art);
  e.registerScene(kRangeScene, "5.Precision", [art, cards] { buildRange(art(), cards); });
}

}  // namespace content
