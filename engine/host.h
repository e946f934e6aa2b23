// The road to the phone side (advertising, analytics, leaderboard,
// vibration, camera light, permissions...). A call with no argument and a
// call with one text are different calls. Answers come back as
// (object name, operation, text), delivered at the start of the next frame.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

struct HostAnswer {
  std::string object;
  std::string op;
  std::string text;
};

class Host {
 public:
  virtual ~Host() = default;
  // Each may throw HostError.
  virtual void call(const std::string& method) = 0;
  virtual void call(const std::string& method, const std::string& arg) = 0;
  virtual bool callBool(const std::string& method) = 0;
  // The display queries: a chain of calls ending in an int, written as text,
  // e.g. "getSystemService(window).getDefaultDisplay().getRotation()".
  virtual int queryInt(const std::string& chain) = 0;
  // The engine takes answers from here at the start of each frame.
  std::vector<HostAnswer> takeAnswers();
  void post(HostAnswer a) { answers_.push_back(std::move(a)); }
  // Called once a frame with the real time, for hosts that answer later.
  virtual void tick(double /*realtime*/) {}

 private:
  std::deque<HostAnswer> answers_;
};

// Tests: records every call in order, returns what the test sets, fails chosen methods.
class RecordingHost : public Host {
 public:
  struct Call {
    std::string method;
    std::optional<std::string> arg;  // nullopt: called with no argument
    bool operator==(const Call& o) const { return method == o.method && arg == o.arg; }
  };

  void call(const std::string& method) override;
  void call(const std::string& method, const std::string& arg) override;
  bool callBool(const std::string& method) override;
  int queryInt(const std::string& chain) override;

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> callsOf(const std::string& method) const;
  size_t count(const std::string& method) const;
  void clear() { calls_.clear(); }
  void setBool(const std::string& method, bool v) { bools_[method] = v; }
  void setInt(const std::string& chain, int v) { ints_[chain] = v; }
  void fail(const std::string& method, bool on = true) {
    if (on)
      failing_.insert(method);
    else
      failing_.erase(method);
  }

 private:
  void record(Call c);
  std::vector<Call> calls_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::set<std::string> failing_;
};

// The desktop: logs each call on one line and answers as a friendly phone
// would, by rules the game registers (method -> answers after a delay).
class DesktopHost : public Host {
 public:
  struct Reply {
    double delay;  // real seconds
    HostAnswer answer;
  };
  using Rule = std::function<std::vector<Reply>(const std::optional<std::string>& arg)>;

  void call(const std::string& method) override;
  void call(const std::string& method, const std::string& arg) override;
  bool callBool(const std::string& method) override;
  int queryInt(const std::string& chain) override;
  void tick(double realtime) override;

  void onCall(const std::string& method, Rule r) { rules_[method] = std::move(r); }
  void setBool(const std::string& method, bool v) { bools_[method] = v; }
  void setInt(const std::string& chain, int v) { ints_[chain] = v; }
  // Off: calls are still logged and value queries answered, but no rule
  // answers, and answers still waiting are dropped.
  void setAnswering(bool on);
  bool answering() const { return answering_; }

 private:
  void handle(const std::string& method, const std::optional<std::string>& arg);
  std::map<std::string, Rule> rules_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::vector<std::pair<double, HostAnswer>> pending_;  // due real time, answer
  double now_ = 0;
  bool answering_ = true;
};

}  // namespace eng
