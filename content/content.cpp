/*
 * Fills the engine it is given with the game's content through one call.
 */
#include "content/content.h"

#include "content/scenes.h"
#include "content/texts.h"
#include "content/weapons/weapons.h"

namespace content {

void RegisterAll(eng::Engine& e) {
  registerSounds(e);
  registerTexts(e);
  registerSprites(e);
  registerEffects(e);
  registerHints(e);
  weapons::registerAll(e);
  // The builders are handed over as functions; no scene is built here.
  e.registerScene(kLoaderScene, "loader", buildLoaderScene);
  e.registerScene(kMainScene, "main", buildMainScene);
  registerRange(e);
  registerMiniGames(e);
}

}  // namespace content
