#include "range/level_manager_script.h"

void LevelManagerScript::Awake() { Instance = this; }
