/*
 * Converts between calendar fields, the fixed text form and a count of local seconds. A DateTime
 * holds only that count, and its getters split it into a day and a time within the day at each
 * call. Parsed text goes through make for its range checks, while systemLocalNow builds its value
 * from the C library's broken-down time.
 */
#include "engine/date.h"

#include <cstdio>
#include <ctime>

namespace eng {

namespace ch = std::chrono;
using ch::days;
using ch::floor;
using ch::hours;
using ch::local_days;
using ch::local_seconds;
using ch::minutes;
using ch::seconds;
using ch::year_month_day;

namespace {

// The caller must know that at + n lies within s. Signs and spaces are refused like any other
// non-digit.
std::optional<int> digits(std::string_view s, size_t at, size_t n) {
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// floor goes to the earlier day, so moments before 1970 work too: one second before the epoch
// gives 23:59:59, not a negative time.
ch::hh_mm_ss<seconds> clockTime(local_seconds t) { return ch::hh_mm_ss<seconds>(t - floor<days>(t)); }

}  // namespace

std::optional<DateTime> DateTime::make(int y, int mo, int d, int h, int mi, int s) {
  year_month_day ymd{ch::year(y), ch::month(static_cast<unsigned>(mo)), ch::day(static_cast<unsigned>(d))};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
  if (y < 1 || y > 9999 || mo < 1 || d < 1 || !ymd.ok()) return std::nullopt;
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return DateTime(local_days(ymd) + hours(h) + minutes(mi) + seconds(s));
}

std::optional<DateTime> DateTime::parse(std::string_view t) {
  // YYYY-MM-DDTHH:MM:SS
  if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
    return std::nullopt;
  // The length test above is what makes these fixed positions valid.
  auto y = digits(t, 0, 4), mo = digits(t, 5, 2), d = digits(t, 8, 2);
  auto h = digits(t, 11, 2), mi = digits(t, 14, 2), s = digits(t, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  return make(*y, *mo, *d, *h, *mi, *s);
}

std::string DateTime::text() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(), minute(),
                second());
  return buf;
}

year_month_day DateTime::date() const { return year_month_day(floor<days>(t_)); }
int DateTime::year() const { return static_cast<int>(date().year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(date().month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(date().day())); }
int DateTime::dayOfYear() const {
  // 1 January lies 0 days after first, hence the added one: 1 February gives 31 + 1 = 32.
  local_days first{date().year() / ch::January / 1};
  return static_cast<int>((floor<days>(t_) - first).count()) + 1;
}
DayOfWeek DateTime::dayOfWeek() const {
  return static_cast<DayOfWeek>(ch::weekday(floor<days>(t_)).c_encoding());
}
int DateTime::hour() const { return static_cast<int>(clockTime(t_).hours().count()); }
int DateTime::minute() const { return static_cast<int>(clockTime(t_).minutes().count()); }
int DateTime::second() const { return static_cast<int>(clockTime(t_).seconds().count()); }

int64_t wholeDaysBetween(const DateTime& from, const DateTime& to) {
  return ch::duration_cast<days>(to.time() - from.time()).count();  // duration_cast truncates toward zero
}

DateTime systemLocalNow() {
  std::time_t now = ch::system_clock::to_time_t(ch::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
  local_days d{ch::year(tm.tm_year + 1900) / ch::month(static_cast<unsigned>(tm.tm_mon + 1)) /
               ch::day(static_cast<unsigned>(tm.tm_mday))};
  int sec = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second
  return DateTime(d + hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(sec));
}

}  // namespace eng
