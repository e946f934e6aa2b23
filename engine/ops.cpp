/*
 * Numbers operation names, brings message arguments to the kind an operation takes, and finds
 * operations by number. OpEntry constructors intern their names through opId, OpTable sorts the
 * entries by those numbers, and find searches in that order. An entry's call reads its argument
 * with std::get, so the argument has to be of the entry's kind by then, which is what convertArg
 * provides.
 */
#include "engine/ops.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace eng {

namespace {
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Names {
  std::unordered_map<std::string, OpId, NameHash, std::equal_to<>> ids;
  std::deque<std::string> names{""};  // id 0 is "no name"
};
Names& names() {
  // Built on first use, so tables set up during static initialisation can intern names too.
  static Names n;
  return n;
}
}  // namespace

OpId opId(std::string_view name) {
  auto& n = names();
  auto it = n.ids.find(name);
  if (it != n.ids.end()) return it->second;
  // The next free slot is the new id, so names[id] gives the text back; the first name gets 1.
  OpId id = static_cast<OpId>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

const std::string& opName(OpId id) {
  auto& n = names();
  // The reference outlives later additions: a deque growing at its end does not move its elements.
  return id < n.names.size() ? n.names[id] : n.names[0];
}

bool convertArg(const Arg& in, ArgKind want, Arg& out) {
  switch (want) {
    case ArgKind::None:
      out = std::monostate{};
      return true;
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&in)) {
        out = *i;
        return true;
      }
      if (auto* f = std::get_if<float>(&in)) {
        // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
        out = static_cast<int>(*f);
        return true;
      }
      if (auto* b = std::get_if<bool>(&in)) {
        out = *b ? 1 : 0;
        return true;
      }
      return false;
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&in)) {
        out = *f;
        return true;
      }
      if (auto* i = std::get_if<int>(&in)) {
        out = static_cast<float>(*i);
        return true;
      }
      return false;
    case ArgKind::Bool:
      if (auto* b = std::get_if<bool>(&in)) {
        out = *b;
        return true;
      }
      if (auto* i = std::get_if<int>(&in)) {
        out = *i != 0;
        return true;
      }
      return false;
    case ArgKind::Text:
      if (auto* s = std::get_if<std::string>(&in)) {
        out = *s;
        return true;
      }
      return false;
    case ArgKind::Object:
      if (auto* o = std::get_if<Object*>(&in)) {
        out = *o;
        return true;
      }
      if (std::holds_alternative<std::monostate>(in)) {
        out = static_cast<Object*>(nullptr);
        return true;
      }
      return false;
  }
  return false;
}

OpTable::OpTable(std::initializer_list<OpEntry> entries) : entries_(entries) {
  // Of entries with equal ids the one listed first is found: the stable sort keeps their order and
  // lower_bound stops at the first.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const OpEntry& a, const OpEntry& b) { return a.id < b.id; });
}

const OpEntry* OpTable::find(OpId id) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const OpEntry& e, OpId v) { return e.id < v; });
  return (it != entries_.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace eng
