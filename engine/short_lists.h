// Lists of a few things made every frame: kept in place rather than on the
// heap, and put in order without a buffer.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// The first N entries live in the list itself; more go to the heap.
template <class T, size_t N>
class ShortList {
 public:
  void push_back(const T& v) {
    if (n_ < N)
      inPlace_[n_] = v;
    else
      more_.push_back(v);
    ++n_;
  }
  size_t size() const { return n_; }
  const T& operator[](size_t i) const { return i < N ? inPlace_[i] : more_[i - N]; }

 private:
  T inPlace_[N];
  std::vector<T> more_;
  size_t n_ = 0;
};

// A stable sort by insertion: for a few entries it is quicker than a sort
// that asks for a buffer.
template <class T, class Before>
void sortFew(std::vector<T>& v, Before before) {
  for (size_t i = 1; i < v.size(); ++i)
    for (size_t j = i; j > 0 && before(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

}  // namespace eng
