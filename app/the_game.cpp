// The game as this build has it: its content, and the phone's answers.
#include "app/game.h"

#ifdef ARMSIM_WITH_SERVICES
#include "services/desktop_answers.h"
#endif
#ifdef ARMSIM_WITH_CONTENT
#include "content/content.h"
#include "content/sounds.h"
#include "content/weapons/weapons.h"
#else
#include "engine/camera.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#endif

namespace app {

#ifdef ARMSIM_WITH_CONTENT
namespace {

// The gun view shows catalogue row 0 as the chosen template: its builder,
// name and run-time values take the place of row 0's own.
bool showInRowZero(eng::Engine& e, const std::string& name, std::string& why) {
  eng::Template* chosen = e.templateAt(name);
  eng::Template* row0 = e.templateAt(content::weapons::templatePath(0));
  if (!chosen) {
    why = "no template named '" + name + "' (the catalogue's weapons are named like " +
          content::weapons::templatePath(0) + ")";
    return false;
  }
  if (!row0) {
    why = "the catalogue has no row 0 to show '" + name + "' in";
    return false;
  }
  if (chosen != row0) {
    row0->name = chosen->name;
    row0->build = chosen->build;
    row0->values = chosen->values;
  }
  return true;
}

}  // namespace
#endif

Game theGame() {
  Game g;
#ifdef ARMSIM_WITH_SERVICES
  g.phone = services::addDesktopAnswers;
#endif
#ifdef ARMSIM_WITH_CONTENT
  g.content = content::RegisterAll;
  g.useTemplate = showInRowZero;
  g.sounds = content::soundRecipe;
#else
  // Until the game's scenes are part of the build, the first scene says so.
  g.content = [](eng::Engine& e) {
    e.registerScene(0, "loader", [] {
      eng::Object* cam = eng::CreateObject("Main Camera");
      cam->setTag("MainCamera");
      cam->AddComponent<eng::Camera>()->backgroundColor = {0.1f, 0.11f, 0.13f, 1.f};
      eng::Object* canvas = eng::CreateObject("Canvas");
      canvas->AddComponent<eng::Canvas>()->fitScreen();  // its rectangle before its children's
      eng::Object* label = eng::CreateObject("txt_placeholder", canvas);
      label->AddComponent<eng::RectTransform>()->setSize({1200, 200});
      auto* text = label->AddComponent<eng::Text>("The game's scenes are not part of this build yet.");
      text->fontSize = 40;
      text->color = {0.9f, 0.9f, 0.9f, 1.f};
      text->alignment = eng::TextAlign::MiddleCenter;
    });
  };
#endif
  return g;
}

}  // namespace app
