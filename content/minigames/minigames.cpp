// The six mini-game scenes and the clips their frame shares.
#include "content/minigames/frame_menus.h"
#include "content/scenes.h"

namespace content {

void registerMiniGames(eng::Engine& e) {
  minigames::registerFrameSounds(e);
  registerStickBridge(e);
  registerBallShoot(e);
  registerBlockRunner(e);
  registerBallJump(e);
  registerSnake(e);
  registerFoodSorting(e);
}

}  // namespace content
