#include "shell/start_init.h"

void start_init::Awake() { Instance = this; }
