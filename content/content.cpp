#include "content/content.h"

#include "content/scenes.h"
#include "content/texts.h"

namespace content {

void RegisterAll(eng::Engine& e) {
  registerSounds(e);
  registerTexts(e);
  e.registerScene(kLoaderScene, "loader", buildLoaderScene);
  e.registerScene(kMainScene, "main", buildMainScene);
}

}  // namespace content
