// What the arcade modes' spawners share: a pool of scene objects that they
// bring into view while their mode runs. A pool object that is hidden is
// free; showing it again dresses it anew. Clearing a spawner ends its mode:
// it stops bringing targets and hides them all.
#pragma once

#include <vector>

#include "engine/engine.h"

class ArcadeSpawner : public eng::Component {
 public:
  void Clear();

 protected:
  virtual std::vector<eng::Ref<eng::Object>>& pool() = 0;
  // Pool object i (wrapping), or null for an empty pool.
  eng::Object* poolObject(int i);
  // A uniform index into a list of that many, 0 for none.
  static int anyOf(size_t count);
};
