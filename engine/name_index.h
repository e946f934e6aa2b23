// Every object of the loaded scenes by name (or by tag), so that finding by
// name looks at the few objects of that name instead of walking the scenes.
// Objects join when made, move when renamed and leave when freed; the index
// holds no order, so the finder puts the candidates in scene order itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/spare_blocks.h"

namespace eng {

class Object;
class Scene;

// The objects of one name: most names have one, kept without a list. Each
// object keeps the entry of its name, so that leaving the index finds it
// without hashing the name again; an entry left empty is kept for the next
// object of that name (a weapon's parts come back with each show).
class NamedObjects {
 public:
  size_t size() const { return first_ ? 1 + more_.size() : 0; }
  Object* operator[](size_t i) const { return i == 0 ? first_ : more_[i - 1]; }

 private:
  friend class NameIndex;
  Object* first_ = nullptr;
  std::vector<Object*> more_;
};

class NameIndex {
 public:
  using Named = NamedObjects;
  // The key of each object and its place among the objects of that key.
  using Key = std::string Object::*;
  using Slot = uint32_t Object::*;
  using EntryOf = Named* Object::*;
  NameIndex(Key key, Slot slot, EntryOf entry) : key_(key), slot_(slot), entry_(entry) {}
  // Also keeps apart the objects whose key holds `mark`.
  NameIndex(Key key, Slot slot, EntryOf entry, std::string_view mark, Slot markSlot)
      : key_(key), slot_(slot), entry_(entry), mark_(mark), markSlot_(markSlot) {}

  void add(Object* o);
  void remove(Object* o);
  void rename(Object* o, std::string key);
  // The objects of that name, in no particular order; null when there are none.
  const Named* named(std::string_view name) const;
  // The objects whose key holds the mark, in no particular order.
  const std::vector<Object*>& marked() const { return marked_; }

 private:
  // Names are short: eight bytes a step and one multiply each cost a third
  // of the library's hash for them. Not noexcept, so that the map keeps
  // each entry's hash instead of hashing again as it walks a bucket.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const {
      constexpr uint64_t kMix = 0xff51afd7ed558ccdull;
      uint64_t h = 0x9e3779b97f4a7c15ull ^ s.size();
      const char* p = s.data();
      size_t n = s.size();
      for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * kMix;
        h ^= h >> 32;
      }
      // The last few bytes as two reads that may overlap.
      uint64_t w = 0;
      if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w = a | uint64_t{b} << 32;
      } else if (n > 0) {
        auto at = [&](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
        w = at(0) | at(n / 2) << 8 | at(n - 1) << 16;
      }
      h = (h ^ w) * kMix;
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  // Inline, eight bytes a step: the library's compare is a call for each
  // name met in a bucket.
  struct Same {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      size_t n = a.size();
      if (n != b.size()) return false;
      const char *p = a.data(), *q = b.data();
      for (; n >= 8; p += 8, q += 8, n -= 8) {
        uint64_t x, y;
        std::memcpy(&x, p, 8);
        std::memcpy(&y, q, 8);
        if (x != y) return false;
      }
      auto word = [](const char* at) {
        uint32_t w;
        std::memcpy(&w, at, 4);
        return w;
      };
      // The last few bytes as two reads that may overlap.
      if (n >= 4) return word(p) == word(q) && word(p + n - 4) == word(q + n - 4);
      for (; n > 0; ++p, ++q, --n)
        if (*p != *q) return false;
      return true;
    }
  };
  void dropEmpty();
  Key key_;
  Slot slot_;
  EntryOf entry_;
  std::string_view mark_;
  Slot markSlot_ = nullptr;
  // Objects come and go by the dozen with each weapon shown: the map's
  // entries reuse the memory of the ones gone.
  using Entry = std::pair<const std::string, Named>;
  std::unordered_map<std::string, Named, Hash, Same, spare::Allocator<Entry>> byName_;
  std::vector<Object*> marked_;
  size_t empty_ = 0;  // entries kept with no object
};

// Whether `a` comes before `b` in the order of finding: the active scene
// before the surviving objects, roots in order, then depth first.
bool foundBefore(const Object& a, const Object& b, const Scene* activeScene);

}  // namespace eng
