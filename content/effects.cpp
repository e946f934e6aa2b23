// The particle bursts the menus make from templates: "Circle_Emitter" at
// the mini-games' buttons, "Circle_Emitter_REW" at a claimed reward.
#include "content/scenes.h"
#include "engine/particles.h"

namespace content {

namespace {
eng::Object* burst(const char* name, float size) {
  eng::Object* o = eng::CreateObject(name);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->setPlayOnAwake(true);
  ps->setDuration(1);
  ps->setStartSize(size);
  ps->emit(0);
  return o;
}
}  // namespace

void registerEffects(eng::Engine& e) {
  e.registerTemplate("Circle_Emitter", [] { return burst("Circle_Emitter", 40); });
  e.registerTemplate("Circle_Emitter_REW", [] { return burst("Circle_Emitter_REW", 60); });
}

}  // namespace content
