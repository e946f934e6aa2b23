// The game as this build has it: its content, and the phone's answers.
#include "app/game.h"

#ifdef ARMSIM_WITH_SERVICES
#include "services/desktop_answers.h"
#endif
#ifdef ARMSIM_WITH_CONTENT
#include "content/content.h"
#else
#include "engine/camera.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#endif

namespace app {

Game theGame() {
  Game g;
#ifdef ARMSIM_WITH_SERVICES
  g.phone = services::addDesktopAnswers;
#endif
#ifdef ARMSIM_WITH_CONTENT
  g.content = content::RegisterAll;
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
