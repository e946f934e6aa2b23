#include "engine/name_index.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

// Place 0 is the inline first; place i > 0 is more_[i - 1].
void NameIndex::add(Object* o) {
  if (!mark_.empty() && (o->*key_).find(mark_) != std::string::npos) {
    o->*markSlot_ = static_cast<uint32_t>(marked_.size());
    marked_.push_back(o);
  }
  auto [it, fresh] = byName_.try_emplace(o->*key_);
  Named& n = it->second;
  if (!n.first_) {
    if (!fresh) --empty_;
    n.first_ = o;
    o->*slot_ = 0;
  } else {
    n.more_.push_back(o);
    o->*slot_ = static_cast<uint32_t>(n.more_.size());
  }
  o->*entry_ = &n;
}

void NameIndex::remove(Object* o) {
  if (markSlot_) {
    uint32_t at = o->*markSlot_;
    if (at < marked_.size() && marked_[at] == o) {
      marked_[at] = marked_.back();
      marked_[at]->*markSlot_ = at;
      marked_.pop_back();
    }
  }
  Named* n = o->*entry_;
  if (!n) return;
  o->*entry_ = nullptr;
  uint32_t slot = o->*slot_;
  if (slot >= n->size() || (*n)[slot] != o) return;
  if (n->more_.empty()) {
    n->first_ = nullptr;
    // Empty entries are dropped once they are most of the index, so that
    // names that never come back cost no more than the removals that emptied them.
    constexpr size_t kFewEmpty = 256;
    if (++empty_ > kFewEmpty && empty_ * 2 > byName_.size()) dropEmpty();
    return;
  }
  Object* last = n->more_.back();
  n->more_.pop_back();
  if (last == o) return;
  (slot == 0 ? n->first_ : n->more_[slot - 1]) = last;
  last->*slot_ = slot;
}

void NameIndex::dropEmpty() {
  std::erase_if(byName_, [](const Entry& e) { return !e.second.first_; });
  empty_ = 0;
}

void NameIndex::rename(Object* o, std::string key) {
  remove(o);
  o->*key_ = std::move(key);
  add(o);
}

const NameIndex::Named* NameIndex::named(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() || !it->second.first_ ? nullptr : &it->second;
}

namespace {

// The path from the root down to the object.
void pathOf(const Object& o, std::vector<const Object*>& out) {
  out.clear();
  for (const Object* p = &o; p; p = p->parent()) out.push_back(p);
  std::reverse(out.begin(), out.end());
}

}  // namespace

bool foundBefore(const Object& a, const Object& b, const Scene* activeScene) {
  static std::vector<const Object*> pa, pb;  // one thread runs the engine
  pathOf(a, pa);
  pathOf(b, pb);
  const Scene* sa = a.scene();
  const Scene* sb = b.scene();
  if (sa != sb) return sa == activeScene;
  size_t i = 0;
  while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
  if (i == pa.size()) return true;  // a is b or an ancestor of b
  if (i == pb.size()) return false;
  const std::vector<Object*>& siblings = i == 0 ? sa->roots() : pa[i - 1]->children();
  for (const Object* s : siblings) {
    if (s == pa[i]) return true;
    if (s == pb[i]) return false;
  }
  return false;
}

}  // namespace eng
