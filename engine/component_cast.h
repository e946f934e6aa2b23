// The finders' type test: what dynamic_cast<T*> gives for a component, with
// the answer kept for each concrete type met. A type's answer (a T, or not,
// and where in the component the T starts) is the same for every component
// of that concrete type, so after the first of each type the test is a look
// at a few slots instead of a walk of the class tree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/component.h"

namespace eng::detail {

template <class T>
T* componentAs(Component* c) {
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
  };
  thread_local std::array<Answer, 8> answers;
  const std::type_info* type = &typeid(*c);
  Answer& a = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % answers.size()];
  if (a.type != type) {
    T* t = dynamic_cast<T*>(c);
    a.type = type;
    a.is = t != nullptr;
    a.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
    return t;
  }
  if (!a.is) return nullptr;
  return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(c) + a.offset));
}

}  // namespace eng::detail
