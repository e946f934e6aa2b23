// Every object of the loaded scenes by name, so that finding by name looks
// at the few objects of that name instead of walking the scenes. Objects
// join when made, move when renamed and leave when freed; the index holds
// no order, so the finder puts the candidates in scene order itself.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;
class Scene;

class NameIndex {
 public:
  // The objects of one name: most names have one, kept without a list.
  class Named {
   public:
    size_t size() const { return 1 + more_.size(); }
    Object* operator[](size_t i) const { return i == 0 ? first_ : more_[i - 1]; }

   private:
    friend class NameIndex;
    Object* first_ = nullptr;
    std::vector<Object*> more_;
  };

  void add(Object* o);
  void remove(Object* o);
  void rename(Object* o, std::string name);
  // The objects of that name, in no particular order; null when there are none.
  const Named* named(std::string_view name) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Named, Hash, std::equal_to<>> byName_;
};

// Whether `a` comes before `b` in the order of finding: the active scene
// before the surviving objects, roots in order, then depth first.
bool foundBefore(const Object& a, const Object& b, const Scene* activeScene);

}  // namespace eng
