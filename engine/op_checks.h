// Operation names checked when a scene or a template is built, so that a
// misspelt name shows in the log as soon as its build ends, not only when a
// player happens to reach the call:
//
//   bindings  a UI control's event naming an operation of a component: the
//             component's class must list it (checked as the binding is made)
//   messages  what a class declares it sends to an object by name (OpUses):
//             a component of one of the objects of that name must list it
//             (the message goes to whichever is found), checked when the
//             build holding the sender or the receiver ends (a receiver that
//             is not there yet is checked when a later build brings it, for
//             as long as a component of the sending class is still there)
//   delayed   what a class declares it schedules on itself: its own table
//             must list it, checked when the first build holding it ends
//
// Each missing operation is one error line naming the operation, the class
// and the scene or template being built; a repeat of the same fault by a
// later build or copy is not logged again.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ops.h"
#include "engine/ref.h"

namespace eng {

class Component;
class Engine;
class Object;

class OpChecks {
 public:
  explicit OpChecks(Engine& engine) : engine_(engine) {}

  // What is being built, for the error lines ("scene 'main'"); empty at run time.
  void setBuild(std::string what) { build_ = std::move(what); }
  const std::string& build() const { return build_; }
  std::string exchangeBuild(std::string what) { return std::exchange(build_, std::move(what)); }

  void checkBinding(const Component& target, OpId op);
  // The roots made by the build that just ended, its objects active.
  void checkBuilt(const std::vector<Object*>& roots);
  // A message sent to this object by name: logs and returns false when no
  // component of it lists the operation.
  bool checkMessage(std::string_view sender, const Object& target, OpId op);

 private:
  struct Sent {
    std::string sender;  // the declaring class
    const OpUses* uses;  // its declarations, the key of its live components
    OpId op;
  };
  void checkSender(const Component& c, const OpUses& uses);
  void checkReceiver(const Object& o);
  void checkSent(std::string_view sender, std::string_view object, OpId op);
  bool anyLive(const OpUses* uses);
  // A cheap print of a name: objects whose print no receiver has skip the
  // look-up of their name (most objects of a weapon receive nothing).
  static size_t print(std::string_view name);
  bool mayReceive(std::string_view name) const { return receiverPrints_.test(print(name)); }
  bool once(std::string key);
  std::string where() const;

  Engine& engine_;
  std::string build_;
  std::unordered_set<const OpUses*> seen_;                 // classes whose declarations are known
  std::unordered_map<std::string, std::vector<Sent>> to_;  // receiving object's name -> what is sent
  std::bitset<1024> receiverPrints_;                       // the prints of the names in to_
  // The components of each declaring class met in builds; a class whose
  // components are all gone (a weapon put away) sends nothing any more.
  std::unordered_map<const OpUses*, std::vector<Ref<const Component>>> senders_;
  std::unordered_set<std::string> reported_;
  std::vector<const Object*> walk_;  // the objects left to check, kept with its room for the next build
};

}  // namespace eng
