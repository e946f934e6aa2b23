/*
 * Keeps the whole log in one shared state that the functions here read or change. The level
 * helpers all go through write, which records the entry, echoes it if asked, then hands it to the
 * subscribers. Counting and searching scan the entries still kept, so trimmed or cleared ones no
 * longer show up.
 */
#include "engine/log.h"

#include <cstdio>
#include <map>

#include "engine/time.h"

namespace eng {

const char* logTypeName(LogType t) {
  switch (t) {
    case LogType::Log:
      return "Log";
    case LogType::Warning:
      return "Warning";
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

namespace {
struct LogState {
  std::vector<LogEntry> entries;
  std::map<int, Log::Callback> callbacks;
  int nextId = 1;
  bool echo = false;
  bool inCallback = false;
};
// Built on first use, so code that logs during static initialisation already finds it ready.
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

namespace Log {

void write(LogType type, const std::string& msg, const std::string& trace) {
  auto& s = state();
  LogEntry e{type, msg, trace, Time::frameCount()};
  // A long desktop session must not grow the record without end.
  if (s.entries.size() >= 200000) s.entries.erase(s.entries.begin(), s.entries.begin() + 100000);
  // Recorded before the callbacks run, so a callback that reads entries() finds this one there.
  s.entries.push_back(e);
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", logTypeName(type), msg.c_str());
  // The nested entry is still recorded and echoed; it just reaches no callback.
  if (s.inCallback) return;  // a callback that logs must not recurse
  s.inCallback = true;
  // Looping over a copy lets a callback subscribe or unsubscribe without breaking the loop; one
  // removed midway still gets this entry.
  auto callbacks = s.callbacks;
  for (auto& [id, cb] : callbacks) {
    try {
      cb(e);
    } catch (...) {
    }
  }
  s.inCallback = false;
}

void info(const std::string& msg) { write(LogType::Log, msg); }
void warning(const std::string& msg) { write(LogType::Warning, msg); }
void error(const std::string& msg) { write(LogType::Error, msg); }
void exception(const std::string& msg, const std::string& trace) { write(LogType::Exception, msg, trace); }

int subscribe(Callback cb) {
  auto& s = state();
  // Ids start at 1 and only grow, so a stale id does not remove a later subscriber.
  int id = s.nextId++;
  s.callbacks[id] = std::move(cb);
  return id;
}
void unsubscribe(int id) { state().callbacks.erase(id); }

const std::vector<LogEntry>& entries() { return state().entries; }
void clear() { state().entries.clear(); }
size_t count(LogType type) {
  size_t n = 0;
  for (auto& e : state().entries) n += e.type == type;
  return n;
}
bool contains(const std::string& text) {
  for (auto& e : state().entries)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}
void setEcho(bool on) { state().echo = on; }

}  // namespace Log
}  // namespace eng
