// Builders of the scenes and of their parts, shared by the content files.
#pragma once

#include "engine/engine.h"

namespace content {

void registerSounds(eng::Engine& e);

void buildLoaderScene();
void buildMainScene();

// One settings panel (the menu and the gun view each have one), inactive.
eng::Object* buildSettingsPanel(const std::string& name, eng::Object* parent);

}  // namespace content
