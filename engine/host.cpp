/*
 * Holds the answer queue common to hosts, and two hosts built on it. RecordingHost keeps each call
 * and returns preset values or throws. DesktopHost logs calls, turns them into delayed answers by
 * rule, and moves those that are due into the queue in tick().
 */
#include "engine/host.h"

#include "engine/log.h"

namespace eng {

std::vector<HostAnswer> Host::takeAnswers() {
  // In the order posted; each answer is handed out once.
  std::vector<HostAnswer> out(answers_.begin(), answers_.end());
  answers_.clear();
  return out;
}

// ---- RecordingHost ----

void RecordingHost::record(Call c) {
  // Looked up, and the name copied, before c is moved away. The call is stored before the throw,
  // so failed calls are found in calls() and count() too.
  bool fails = failing_.count(c.method) != 0;
  std::string method = c.method;
  calls_.push_back(std::move(c));
  if (fails) throw HostError("host call failed: " + method);
}

void RecordingHost::call(const std::string& method) { record({method, std::nullopt}); }
void RecordingHost::call(const std::string& method, const std::string& arg) { record({method, arg}); }

bool RecordingHost::callBool(const std::string& method) {
  // Throws for a method set to fail, before the value is looked up; a value not set reads as
  // false.
  record({method, std::nullopt});
  auto it = bools_.find(method);
  return it != bools_.end() && it->second;
}

int RecordingHost::queryInt(const std::string& chain) {
  record({chain, std::nullopt});
  auto it = ints_.find(chain);
  return it == ints_.end() ? 0 : it->second;
}

std::vector<RecordingHost::Call> RecordingHost::callsOf(const std::string& method) const {
  std::vector<Call> out;
  for (auto& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

size_t RecordingHost::count(const std::string& method) const {
  size_t n = 0;
  for (auto& c : calls_) n += c.method == method;
  return n;
}

// ---- DesktopHost ----

void DesktopHost::handle(const std::string& method, const std::optional<std::string>& arg) {
  Log::info("host: " + method + (arg ? "(\"" + *arg + "\")" : "()"));
  auto it = rules_.find(method);
  if (it == rules_.end() || !answering_) return;
  // Due times count from the last tick: with now_ at 10, a delay of 0.5 is due at 10.5. Even a
  // delay of 0 waits for the next tick.
  for (auto& r : it->second(arg)) pending_.push_back({now_ + r.delay, r.answer});
}

void DesktopHost::setAnswering(bool on) {
  answering_ = on;
  if (!on) pending_.clear();
}

void DesktopHost::call(const std::string& method) { handle(method, std::nullopt); }
void DesktopHost::call(const std::string& method, const std::string& arg) { handle(method, arg); }

bool DesktopHost::callBool(const std::string& method) {
  // Queries run through the rules as well, so one can bring a later answer besides its direct
  // value.
  handle(method, std::nullopt);
  auto it = bools_.find(method);
  return it != bools_.end() && it->second;
}

int DesktopHost::queryInt(const std::string& chain) {
  handle(chain, std::nullopt);
  auto it = ints_.find(chain);
  return it == ints_.end() ? 0 : it->second;
}

void DesktopHost::tick(double realtime) {
  now_ = realtime;
  // Erasing moves the next entry to index i, so i advances only past an entry that stays. Answers
  // due in the same tick are posted in the order they were queued, not by due time.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].first <= now_) {
      post(pending_[i].second);
      pending_.erase(pending_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace eng
