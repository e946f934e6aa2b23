// A list of engine-owned members in the order they joined, which a member
// leaves in O(1): each member keeps its place in the list, a leaving
// member's place is emptied, and the holes are closed (the places
// renumbered) once they are half the list. Loops over it pass the holes by.
// Members leave only between the loops that walk the list (at the removal
// at the end of a frame), never from inside one.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

template <class T, size_t T::*Slot>
class SlotList {
 public:
  void add(T* t) {
    t->*Slot = items_.size();
    items_.push_back(t);
  }
  void remove(T* t) {
    size_t s = t->*Slot;
    if (s >= items_.size() || items_[s] != t) return;
    items_[s] = nullptr;
    if (++holes_ * 2 > items_.size()) compact();
  }
  // With holes: every loop checks for null.
  size_t size() const { return items_.size(); }
  T* operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto rbegin() const { return items_.rbegin(); }
  auto rend() const { return items_.rend(); }

 private:
  void compact() {
    size_t n = 0;
    for (T* t : items_)
      if (t) {
        t->*Slot = n;
        items_[n++] = t;
      }
    items_.resize(n);
    holes_ = 0;
  }
  std::vector<T*> items_;
  size_t holes_ = 0;
};

}  // namespace eng
