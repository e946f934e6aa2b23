#include "shell/game_mode_selection.h"
