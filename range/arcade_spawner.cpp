/*
 * Hides and indexes the pooled objects that the arcade spawners show.
 */
#include "range/arcade_spawner.h"

void ArcadeSpawner::Clear() {
  // Routines stop first, so none can show a target again after it is hidden.
  StopAllRoutines();
  for (const auto& o : pool())
    if (eng::Object* obj = o.get()) obj->SetActive(false);
}

eng::Object* ArcadeSpawner::poolObject(int i) {
  auto& p = pool();
  if (p.empty()) return nullptr;
  // Index 7 in a pool of 5 gives object 2.
  return p[static_cast<size_t>(i) % p.size()].get();
}

int ArcadeSpawner::anyOf(size_t count) {
  return count == 0 ? 0 : eng::Random::intBelow(0, static_cast<int>(count));
}
