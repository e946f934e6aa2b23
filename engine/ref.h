// Checked handles to engine-owned things (objects, components, routines).
//
// A Ref never dangles: once its target is freed it reads as empty. Using an
// empty Ref where the game assumes a target throws MissingReference, which
// the engine catches and logs around every step, routine and message.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/spare_blocks.h"

namespace eng {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// Shared, non-atomic liveness record. One thread owns the whole engine.
struct Anchor {
  int refs = 0;
  bool alive = true;

  static void* operator new(size_t size) { return spare::take(size); }
  static void operator delete(void* p, size_t size) noexcept { spare::give(p, size); }
};

// Base of everything a Ref may point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { releaseAnchor(); }

  // Objects and components are made and freed by the dozen: their memory
  // is kept for the next ones (see spare_blocks.h).
  static void* operator new(size_t size) { return spare::take(size); }
  static void operator delete(void* p, size_t size) noexcept { spare::give(p, size); }
  static void* operator new(size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::align_val_t a) noexcept { ::operator delete(p, a); }

  Anchor* anchor() const {
    if (!anchor_) anchor_ = new Anchor();
    return anchor_;
  }

 protected:
  // Makes every Ref to this read empty from now on.
  void releaseAnchor() {
    if (!anchor_) return;
    anchor_->alive = false;
    if (anchor_->refs == 0) delete anchor_;
    anchor_ = nullptr;
  }

 private:
  mutable Anchor* anchor_ = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  Ref(const Ref& o) : ptr_(o.ptr_), anchor_(o.anchor_) {
    if (anchor_) ++anchor_->refs;
  }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), anchor_(o.anchor_) {
    o.ptr_ = nullptr;
    o.anchor_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    reset(o.get());
  }
  ~Ref() { drop(); }

  Ref& operator=(const Ref& o) {
    if (this != &o) {
      Ref tmp(o);
      swap(tmp);
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      drop();
      ptr_ = o.ptr_;
      anchor_ = o.anchor_;
      o.ptr_ = nullptr;
      o.anchor_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* p) {
    reset(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    drop();
    return *this;
  }

  void reset(T* p = nullptr) {
    drop();
    if (p) {
      ptr_ = p;
      anchor_ = static_cast<const Trackable*>(p)->anchor();
      ++anchor_->refs;
    }
  }

  T* get() const { return (anchor_ && anchor_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }

  // Checked access: throws MissingReference on an empty handle.
  T* operator->() const { return &require(); }
  T& operator*() const { return require(); }
  T& require(const char* what = nullptr) const {
    T* p = get();
    if (!p) throw MissingReference(what ? std::string("missing reference: ") + what : "missing reference");
    return *p;
  }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator!=(const Ref& o) const { return get() != o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator!=(const T* p) const { return get() != p; }

  void swap(Ref& o) noexcept {
    std::swap(ptr_, o.ptr_);
    std::swap(anchor_, o.anchor_);
  }

 private:
  void drop() {
    if (anchor_) {
      if (--anchor_->refs == 0 && !anchor_->alive) delete anchor_;
    }
    ptr_ = nullptr;
    anchor_ = nullptr;
  }

  T* ptr_ = nullptr;
  Anchor* anchor_ = nullptr;
};

}  // namespace eng
