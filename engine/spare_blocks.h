// Memory for the engine's own small things (objects, components, the
// records behind handles). A weapon shown makes and frees dozens of each;
// freed blocks are kept by size and handed out again, which costs a few
// instructions where the heap costs a hundred or more. Kept blocks are never
// given back: they are as many as were ever alive at once.
//
// Under the address sanitizer every block goes to the heap, so that a use
// after free is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace eng::spare {

#if defined(__SANITIZE_ADDRESS__)
#define ENG_SPARE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_SPARE_BLOCKS 0
#endif
#endif
#ifndef ENG_SPARE_BLOCKS
#define ENG_SPARE_BLOCKS 1
#endif

inline constexpr size_t kStep = 16;
inline constexpr size_t kLargest = 1024;

// One list a size class; a kept block's first word points to the next.
struct Lists {
  void* top[kLargest / kStep] = {};
};

inline Lists& lists() {
  thread_local Lists l;
  return l;
}

inline void* take(size_t size) {
  if (ENG_SPARE_BLOCKS && size > 0 && size <= kLargest) {
    size_t i = (size - 1) / kStep;
    void*& top = lists().top[i];
    if (void* p = top) {
      top = *static_cast<void**>(p);
      return p;
    }
    return ::operator new((i + 1) * kStep);  // fits every size of its class
  }
  return ::operator new(size);
}

// `size` is the one the block was taken with.
inline void give(void* p, size_t size) noexcept {
  if (!p) return;
  if (ENG_SPARE_BLOCKS && size > 0 && size <= kLargest) {
    void*& top = lists().top[(size - 1) / kStep];
    *static_cast<void**>(p) = top;
    top = p;
    return;
  }
  ::operator delete(p);
}

// For the engine's own containers whose entries come and go often.
template <class T>
struct Allocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

}  // namespace eng::spare
