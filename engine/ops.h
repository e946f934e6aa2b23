// Operations reachable by name: every component class keeps one table of
// them (name -> member). Messages, tool buttons, scene bindings, clip events,
// host answers, delayed calls and routines started by name all go through it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Object;
class Component;
class Routine;

// The argument a message carries: nothing, an int, a float, a bool, a text or an object.
using Arg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

enum class ArgKind : uint8_t { None, Int, Float, Bool, Text, Object };

// Interned operation names: compare by number, not by text.
using OpId = uint32_t;
OpId opId(std::string_view name);
const std::string& opName(OpId id);

// Converts a message argument to what the operation takes. Returns false when
// the kinds cannot meet (a text for an int, nothing for a text...).
bool convertArg(const Arg& in, ArgKind want, Arg& out);

struct OpEntry {
  OpId id = 0;
  ArgKind kind = ArgKind::None;
  bool routine = false;  // the member returns a Routine, which the call starts
  // Calls the member; a routine member is started on the component.
  std::function<void(Component&, const Arg&)> call;

  template <class T>
  OpEntry(std::string_view name, void (T::*m)()) : id(opId(name)), kind(ArgKind::None) {
    call = [m](Component& c, const Arg&) { (static_cast<T&>(c).*m)(); };
  }
  template <class T>
  OpEntry(std::string_view name, void (T::*m)(int)) : id(opId(name)), kind(ArgKind::Int) {
    call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<int>(a)); };
  }
  template <class T>
  OpEntry(std::string_view name, void (T::*m)(float)) : id(opId(name)), kind(ArgKind::Float) {
    call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<float>(a)); };
  }
  template <class T>
  OpEntry(std::string_view name, void (T::*m)(bool)) : id(opId(name)), kind(ArgKind::Bool) {
    call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<bool>(a)); };
  }
  template <class T>
  OpEntry(std::string_view name, void (T::*m)(std::string)) : id(opId(name)), kind(ArgKind::Text) {
    call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); };
  }
  template <class T>
  OpEntry(std::string_view name, void (T::*m)(const std::string&)) : id(opId(name)), kind(ArgKind::Text) {
    call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); };
  }
  template <class T>
  OpEntry(std::string_view name, void (T::*m)(Object*)) : id(opId(name)), kind(ArgKind::Object) {
    call = [m](Component& c, const Arg& a) { (static_cast<T&>(c).*m)(std::get<Object*>(a)); };
  }
  template <class T>
  OpEntry(std::string_view name, Routine (T::*m)());
  template <class T>
  OpEntry(std::string_view name, Routine (T::*m)(int));
  template <class T>
  OpEntry(std::string_view name, Routine (T::*m)(float));
  template <class T>
  OpEntry(std::string_view name, Routine (T::*m)(std::string));
};

// What a component class calls by name elsewhere, declared beside its table
// of operations so that building a scene or a template checks the names:
//
//   static eng::OpUses MakeUses() {
//     return {.messages = {{"Scroll snap", kPageOp}}, .delayed = {kPlayVideo}};
//   }
//
// `messages` are sent to the object of that name (found by name, or kept
// from such a find); `delayed` are the class's own operations it schedules
// with Invoke or InvokeRepeating. A name that the receiving classes do not
// list is an error in the log when the build that holds either side ends.
struct MessageUse {
  std::string object;  // the receiving object's name
  OpId op = 0;
  MessageUse(std::string_view objectName, std::string_view opName) : object(objectName), op(opId(opName)) {}
};

struct OpRef {
  OpId id = 0;
  // Names convert, so that the lists read as names.
  OpRef(std::string_view opName) : id(opId(opName)) {}
  OpRef(const char* opName) : id(opId(opName)) {}
};

struct OpUses {
  std::vector<MessageUse> messages = {};
  std::vector<OpRef> delayed = {};
  bool empty() const { return messages.empty() && delayed.empty(); }
};

// One table per component class, sorted by id for a quick look-up.
class OpTable {
 public:
  OpTable() = default;
  OpTable(std::initializer_list<OpEntry> entries);
  const OpEntry* find(OpId id) const;
  const std::vector<OpEntry>& entries() const { return entries_; }

 private:
  std::vector<OpEntry> entries_;
};

}  // namespace eng
