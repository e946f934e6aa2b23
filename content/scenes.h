// Builders of the scenes and of their parts, shared by the content files.
#pragma once

#include "engine/engine.h"

class main_init;

namespace content {

void registerSounds(eng::Engine& e);
void registerSprites(eng::Engine& e);

void buildLoaderScene();
void buildMainScene();

// The gun view half of "main" (its groups InitMain and InitMenuMain), which
// leads back to the menu's groups.
main_init* buildGunView(eng::Object* init1, eng::Object* initMenu);

// One settings panel (the menu and the gun view each have one), inactive.
eng::Object* buildSettingsPanel(const std::string& name, eng::Object* parent);

}  // namespace content
