// Dates and times of the player's local clock, to the second, from a clock
// that tests can set. The text form is fixed and culture-independent:
// ISO 8601 local time, "2026-12-26T08:47:35".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace eng {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment of local civil time. The default is 1970-01-01T00:00:00.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(std::chrono::local_seconds t) : t_(t) {}
  // Nothing for a date or time that does not exist (years 1 to 9999).
  static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
  // Exactly the text form; anything else is refused.
  static std::optional<DateTime> parse(std::string_view text);
  std::string text() const;

  int year() const;
  int month() const;      // 1..12
  int day() const;        // day of the month, 1..31
  int dayOfYear() const;  // 1..366
  DayOfWeek dayOfWeek() const;
  int hour() const;
  int minute() const;
  int second() const;

  std::chrono::local_seconds time() const { return t_; }
  DateTime operator+(std::chrono::seconds d) const { return DateTime(t_ + d); }
  DateTime operator-(std::chrono::seconds d) const { return DateTime(t_ - d); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::year_month_day date() const;
  std::chrono::local_seconds t_{};
};

// Whole 24-hour periods from one moment to another, truncated toward zero
// (23 hours is 0; a day earlier is -1).
int64_t wholeDaysBetween(const DateTime& from, const DateTime& to);

// The local time of the machine's clock.
DateTime systemLocalNow();

// The engine's date clock: the machine's local time unless a test sets it.
class Calendar : public Module {
 public:
  DateTime now() const { return source_ ? source_() : systemLocalNow(); }
  // An empty source goes back to the machine's clock.
  void setSource(std::function<DateTime()> source) { source_ = std::move(source); }
  void setNow(DateTime fixed) {
    source_ = [fixed] { return fixed; };
  }

 private:
  std::function<DateTime()> source_;
};

inline DateTime Now() { return E().need<Calendar>().now(); }

}  // namespace eng
