// Switching scene objects that may be missing: a handle that reads empty
// (never set, or its object gone) is passed over.
#pragma once

#include "engine/engine.h"

inline void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* x = o.get()) x->SetActive(on);
}
inline bool isActive(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
