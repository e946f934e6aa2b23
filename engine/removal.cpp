// Destruction: marking, and the removal at the end of the frame (or of a
// scene). A removal runs each tree's steps in turn, as if the trees went one
// by one, but takes them out of their parents' and scenes' lists in one pass
// and frees them together, so that removing n objects costs O(n).
#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/scheduler.h"

namespace eng {

void Engine::destroy(Object* o) {
  if (!o || o->destroyMarked_) return;
  std::vector<Object*>& stack = markStack_;  // marking calls no step, so one list serves
  stack.assign(1, o);
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    x->destroyMarked_ = true;
    stack.insert(stack.end(), x->children_.begin(), x->children_.end());
  }
  destroyQueue_.push_back(o);
}

void Engine::destroy(Object* o, double seconds) {
  if (!o) return;
  if (seconds <= 0)
    destroy(o);
  else
    scheduler_->destroyLater(o, seconds);
}

void Engine::destroy(Component* c) {
  if (!c || c->destroyMarked_) return;
  c->destroyMarked_ = true;
  componentDestroyQueue_.emplace_back(c);
}

// Out of the per-frame list and the start queue, each by its own place.
void Engine::unlist(Component* c) {
  if (c->updateSlot_ < updateList_.size() && updateList_[c->updateSlot_] == c) {
    updateList_[c->updateSlot_] = nullptr;
    ++deadInUpdateList_;
  }
  c->updateSlot_ = Component::kNoSlot;
  if (c->startQueued_ && c->startSlot_ < startQueue_.size() && startQueue_[c->startSlot_] == c)
    startQueue_[c->startSlot_] = nullptr;
}

void Engine::compactUpdateList() {
  if (deadInUpdateList_ == 0) return;
  updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
  for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
  deadInUpdateList_ = 0;
  ++updateListLayout_;
}

void Engine::removeMarked() {
  // Components first: their objects may stay.
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    Component* c = componentDestroyQueue_[i].get();
    if (!c) continue;  // went with its object
    Object* o = c->object_;
    if (o->destroyMarked_) continue;  // goes with its object below
    disableComponent(c);
    c->StopAllRoutines();
    if (c->awoken_ && (c->hooks_ & kHookOnDestroy)) guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    unlist(c);
    auto& comps = o->components_;
    comps.erase(std::find_if(comps.begin(), comps.end(), [&](auto& u) { return u.get() == c; }));
    walkNeedsGrew(o);  // the places of those after it moved
  }
  componentDestroyQueue_.clear();

  // The steps may mark more: each round takes what was marked before it.
  std::vector<Object*> batch = takeList();
  while (!destroyQueue_.empty()) {
    batch.swap(destroyQueue_);
    destroyQueue_.clear();
    removeTrees(batch);
  }
  giveList(std::move(batch));
  compactUpdateList();
}

// The steps of one tree, as its removal always ran them: everything in it
// inactive and disabled, then routines stopped and destroy steps, then the
// frame's lists cleared of it; then its handles read empty. Parts of it
// removed earlier in the same removal are passed over.
void Engine::removeSteps(Object* root, std::vector<Object*>& all, std::vector<Object*>& stack) {
  all.clear();
  stack.assign(1, root);
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o->removed_) continue;
    o->removed_ = true;
    o->destroyMarked_ = true;
    all.push_back(o);
    for (size_t k = o->children_.size(); k > 0; --k) stack.push_back(o->children_[k - 1]);
  }
  for (Object* o : all) {
    o->activeInHierarchy_ = false;
    for (size_t i = 0; i < o->components_.size(); ++i) disableComponent(o->components_[i].get());
  }
  for (Object* o : all)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->StopAllRoutines();
      if (c->awoken_ && (c->hooks_ & kHookOnDestroy)) guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    }
  for (Object* o : all) {
    for (auto& u : o->components_) {
      unlist(u.get());
      u->releaseAnchor();
    }
    o->releaseAnchor();
    o->gone_ = true;
  }
}

void Engine::removeTrees(const std::vector<Object*>& roots) {
  // Nothing is freed before the end, so the pointers stay good; a root
  // already gone through (inside an earlier root, or twice) is passed over.
  std::vector<Object*> taken = takeList(), all = takeList(), stack = takeList();
  for (Object* root : roots) {
    if (root->removed_) continue;
    removeSteps(root, all, stack);
    root->detach_ = true;
    taken.push_back(root);
  }
  // One pass over each list that loses members: the first of its roots met
  // takes them all out, the others find it done.
  for (Object* root : taken) {
    if (!root->detach_) continue;
    std::vector<Object*>& list = root->parent_ ? root->parent_->children_ : root->scene_->roots_;
    list.erase(
        std::remove_if(list.begin(), list.end(), [](Object* o) { return std::exchange(o->detach_, false); }),
        list.end());
  }
  // A step may have destroyed a part of a tree gone through after it: its
  // steps ran with that tree, and it is freed with it.
  std::erase_if(destroyQueue_, [](Object* o) { return o->removed_; });
  for (Object* root : taken) {
    root->parent_ = nullptr;
    if (walks_ == 0) {
      delete root;
      continue;
    }
    // An activation walk still holds pointers to it: it is freed when the
    // walk ends, the finders forget it now.
    stack.assign(1, root);
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      names_.remove(o);
      if (o->tag_ != Object::kUntagged) tags_.remove(o);
      stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
    unfreed_.push_back(root);
  }
  giveList(std::move(taken));
  giveList(std::move(all));
  giveList(std::move(stack));
}

// A removal's steps may start another removal: each takes its own lists,
// kept with their room for the next one.
std::vector<Object*> Engine::takeList() {
  if (spareLists_.empty()) return {};
  std::vector<Object*> list = std::move(spareLists_.back());
  spareLists_.pop_back();
  return list;
}

void Engine::giveList(std::vector<Object*>&& list) {
  list.clear();
  spareLists_.push_back(std::move(list));
}

// A weapon shown makes a few dozen parents and frees them when it goes:
// their child lists pass from the freed to the new ones instead of the heap.
void Engine::giveChildRoom(Object* parent) {
  if (spareChildLists_.empty()) {
    parent->children_.reserve(Object::kFirstRoom);
    return;
  }
  parent->children_.swap(spareChildLists_.back());
  spareChildLists_.pop_back();
}

void Engine::keepChildList(std::vector<Object*>&& list) {
  constexpr size_t kMostKept = 4096, kLargestKept = 64;
  if (!ENG_SPARE_BLOCKS || list.capacity() == 0 || list.capacity() > kLargestKept ||
      spareChildLists_.size() >= kMostKept)
    return;
  list.clear();
  spareChildLists_.push_back(std::move(list));
}

}  // namespace eng
