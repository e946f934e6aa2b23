/*
 * Compares declared operation names with the operation tables of the components present and logs
 * each mismatch once. checkBuilt walks a finished build: components that send are recorded and
 * their messages tested, and objects whose name is a known destination are tested against earlier
 * senders. Both routes end in checkSent, which asks the engine for every object of the name.
 * senders_ decides whether a remembered message still counts, and reported_ holds back repeats.
 */
#include "engine/op_checks.h"

#include <algorithm>
#include <typeinfo>

#include "engine/engine.h"

namespace eng {

namespace {

// A component marked for destruction counts as gone while its memory is still there, and so does
// one on a marked object.
bool gone(const Ref<const Component>& r) {
  const Component* c = r.get();
  return !c || c->destroyMarked() || c->gameObject().destroyMarked();
}

bool answers(const Object& o, OpId op) {
  for (size_t i = 0; i < o.componentCount(); ++i) {
    const Component* c = o.componentAt(i);
    if (!c->destroyMarked() && c->ops().find(op)) return true;
  }
  return false;
}

// "Image, Button" for the error lines; "no components" for a bare object.
std::string classesOf(const std::vector<Object*>& objects) {
  std::vector<std::string> names;
  for (const Object* o : objects)
    for (size_t i = 0; i < o->componentCount(); ++i) {
      std::string n = o->componentAt(i)->typeName();
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(std::move(n));
    }
  if (names.empty()) return "no components";
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

std::string OpChecks::where() const { return build_.empty() ? std::string() : " (" + build_ + ")"; }

// Prunes the dead entries as it asks, so the answer is about components present now.
bool OpChecks::anyLive(const OpUses* uses) {
  auto it = senders_.find(uses);
  if (it == senders_.end()) return false;
  std::erase_if(it->second, gone);
  return !it->second.empty();
}

size_t OpChecks::print(std::string_view name) {
  // front() and back() need at least one character.
  if (name.empty()) return 0;
  // "Gun" gives 3 * 131 + 71 * 31 + 110 = 2704, which is 656 modulo 1024. "Gin" gives the same; a
  // shared print costs only a needless look-up and cannot hide a receiver.
  return (name.size() * 131 + static_cast<unsigned char>(name.front()) * 31 +
          static_cast<unsigned char>(name.back())) %
         1024;
}

bool OpChecks::once(std::string key) { return reported_.insert(std::move(key)).second; }

void OpChecks::checkBinding(const Component& target, OpId op) {
  if (target.ops().find(op)) return;
  // The key leaves out the object's name, so a fault shared by many objects of one class is logged
  // for the first one met.
  if (!once(std::string("binding\n") + target.typeName() + "\n" + opName(op))) return;
  Log::error("Binding " + opName(op) + " names no operation of " + target.typeName() + " on '" +
             target.name() + "'" + where());
}

bool OpChecks::checkMessage(std::string_view sender, const Object& target, OpId op) {
  if (answers(target, op)) return true;
  // The key has the same form as in checkSent, so a fault logged at build time is not logged again
  // when the same sender sends. The result is still false each time.
  if (once("message\n" + std::string(sender) + "\n" + target.name() + "\n" + opName(op)))
    Log::error(std::string(sender) + " sends " + opName(op) + " to '" + target.name() +
               "', which has no such operation (" + classesOf({const_cast<Object*>(&target)}) + ")" +
               where());
  return false;
}

void OpChecks::checkSent(std::string_view sender, std::string_view object, OpId op) {
  std::vector<Object*> named = engine_.objectsNamed(object);
  named.erase(std::remove_if(named.begin(), named.end(), [](Object* o) { return o->destroyMarked(); }),
              named.end());
  if (named.empty()) return;  // checked when a build brings one
  // One object that answers is enough, even if others of the name do not.
  for (const Object* o : named)
    if (answers(*o, op)) return;
  if (!once("message\n" + std::string(sender) + "\n" + std::string(object) + "\n" + opName(op))) return;
  Log::error(std::string(sender) + " sends " + opName(op) + " to '" + std::string(object) +
             "', which has no such operation (" + classesOf(named) + ")" + where());
}

void OpChecks::checkSender(const Component& c, const OpUses& uses) {
  std::vector<Ref<const Component>>& live = senders_[&uses];
  std::erase_if(live, gone);
  live.emplace_back(&c);
  // The declarations are known by their address, so this part runs once for each set of them. The
  // messages are tested again for every component below, since the objects of a name change
  // between builds.
  if (seen_.insert(&uses).second) {
    for (const OpRef& d : uses.delayed)
      if (!c.ops().find(d.id) && once(std::string("delayed\n") + c.typeName() + "\n" + opName(d.id)))
        Log::error(std::string(c.typeName()) + " schedules " + opName(d.id) +
                   ", which is not one of its operations" + where());
    for (const MessageUse& m : uses.messages) {
      to_[m.object].push_back({c.typeName(), &uses, m.op});
      // Set together with the entry in to_; without it mayReceive would pass the receiver over.
      receiverPrints_.set(print(m.object));
    }
  }
  for (const MessageUse& m : uses.messages) checkSent(c.typeName(), m.object, m.op);
}

void OpChecks::checkReceiver(const Object& o) {
  auto it = to_.find(o.name());
  if (it == to_.end()) return;
  for (const Sent& s : it->second)
    if (anyLive(s.uses)) checkSent(s.sender, o.name(), s.op);
}

void OpChecks::checkBuilt(const std::vector<Object*>& roots) {
  // Taken, not borrowed: a log line's listener may build a copy meanwhile.
  std::vector<const Object*> stack = std::move(walk_);
  stack.assign(roots.begin(), roots.end());
  // Each class has one set of declarations, and a build's parts are mostly
  // of a few classes: the last class's is kept. Most classes send nothing
  // and are passed over here, without a call.
  const std::type_info* lastClass = nullptr;
  const OpUses* lastUses = nullptr;
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    for (size_t i = 0; i < o->componentCount(); ++i) {
      const Component& c = *o->componentAt(i);
      // Comparing addresses is enough: a miss only means asking uses() again.
      if (const std::type_info* cls = &typeid(c); cls != lastClass) {
        lastClass = cls;
        lastUses = &c.uses();
      }
      if (!lastUses->empty()) checkSender(c, *lastUses);
    }
    // to_ may still lack senders the walk has yet to reach; their own checkSender looks up the
    // receivers by name, so the order of the walk does not matter.
    if (!to_.empty() && mayReceive(o->name())) checkReceiver(*o);
    // Pushed last to first, so that the first child is popped first.
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
  walk_ = std::move(stack);
}

}  // namespace eng
