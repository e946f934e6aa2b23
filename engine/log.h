// The game's log: entries with a level, optional trace, and callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogType { Log, Warning, Error, Assert, Exception };
const char* logTypeName(LogType t);  // "Log", "Warning", "Error", "Assert", "Exception"

struct LogEntry {
  LogType type;
  std::string message;
  std::string trace;
  uint64_t frame;
};

namespace Log {
void info(const std::string& msg);
void warning(const std::string& msg);
void error(const std::string& msg);
void exception(const std::string& msg, const std::string& trace = "");
void write(LogType type, const std::string& msg, const std::string& trace = "");

using Callback = std::function<void(const LogEntry&)>;
int subscribe(Callback cb);
void unsubscribe(int id);

// Everything logged since start (or the last clear), kept for tests and dumps.
const std::vector<LogEntry>& entries();
void clear();
size_t count(LogType type);
bool contains(const std::string& text);  // any entry whose message contains text
void setEcho(bool on);                   // also print each entry to stderr
}  // namespace Log

}  // namespace eng
