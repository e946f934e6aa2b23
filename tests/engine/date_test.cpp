/*
 * Checks the DateTime arithmetic, its calendar fields, its strict parser, and the Calendar that
 * Now() reads. Moments are written as text and go through the parser, so the other tests lean on
 * it as well. The calendar gives either a fixed moment or whatever a source function returns, and
 * passing frames do not move a fixed one.
 */
#include <gtest/gtest.h>

#include "engine/date.h"
#include "engine/testing/driver.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

// Throws on text the parser refuses, so a mistyped date ends the test with its text in the message
// instead of an empty value being read.
DateTime at(const char* text) {
  auto t = DateTime::parse(text);
  if (!t) throw std::runtime_error(std::string("bad test date ") + text);
  return *t;
}

TEST(Date, WholeDaysBetweenTwoMomentsAreTruncatedTowardZero) {
  struct Case {
    const char* from;
    const char* to;
    // Part days are dropped on both sides of zero: 23 hours back gives 0, not -1, and 49 hours
    // back gives -2, not -3.
    int64_t days;
  };
  for (const Case& c : {Case{"2026-12-26T08:47:35", "2026-12-27T08:47:35", 1},   // a day later
                        Case{"2026-12-26T08:47:35", "2026-12-27T07:47:35", 0},   // 23 hours later
                        Case{"2026-12-26T08:47:35", "2026-12-25T08:47:35", -1},  // the clock set back a day
                        Case{"2026-12-26T08:47:35", "2026-12-25T09:47:35", 0},   // 23 hours back
                        Case{"2026-12-26T08:47:35", "2026-12-24T07:47:35", -2},
                        Case{"2024-02-28T12:00:00", "2024-03-01T12:00:00", 2},  // over a leap day
                        Case{"2025-01-01T00:00:00", "2026-01-01T00:00:00", 365},
                        Case{"1970-01-01T00:00:00", "2026-12-26T08:47:35", 20813}}) {
    EXPECT_EQ(wholeDaysBetween(at(c.from), at(c.to)), c.days) << c.from << " -> " << c.to;
  }
}

TEST(Date, CalendarFieldsOfAMoment) {
  struct Case {
    const char* text;
    // The day of the year counts from 1: 29 February is 31 + 29 = 60, and the last day of a leap
    // year is 366.
    int year, month, day, dayOfYear;
    DayOfWeek weekday;
  };
  for (const Case& c : {Case{"2026-12-26T08:47:35", 2026, 12, 26, 360, DayOfWeek::Saturday},
                        Case{"2024-12-31T23:59:59", 2024, 12, 31, 366, DayOfWeek::Tuesday},
                        Case{"2024-02-29T00:00:00", 2024, 2, 29, 60, DayOfWeek::Thursday},
                        Case{"2026-01-01T00:00:00", 2026, 1, 1, 1, DayOfWeek::Thursday}}) {
    DateTime t = at(c.text);
    EXPECT_EQ(t.year(), c.year) << c.text;
    EXPECT_EQ(t.month(), c.month) << c.text;
    EXPECT_EQ(t.day(), c.day) << c.text;
    EXPECT_EQ(t.dayOfYear(), c.dayOfYear) << c.text;
    EXPECT_EQ(t.dayOfWeek(), c.weekday) << c.text;
    EXPECT_EQ(t.text(), c.text);
  }
  DateTime t = at("2026-12-26T08:47:35");
  // Puts the three fields into one number, 8 | 47 | 35, so that mixed-up fields show.
  EXPECT_EQ(t.hour() * 10000 + t.minute() * 100 + t.second(), 84735);
  EXPECT_EQ(DateTime().text(), "1970-01-01T00:00:00");
  // Thirty seconds reach midnight and the other fifteen carry into the new year.
  EXPECT_EQ((at("2026-12-31T23:59:30") + 45s).text(), "2027-01-01T00:00:15");
}

TEST(Date, TheParserAcceptsOnlyTheFixedTextForm) {
  // Each text misses the form or the calendar somewhere: other separators, missing seconds, a
  // zone, a fraction, outer spaces, a sign a number reader might accept, or a value out of range.
  // 2026 has no 29 February, and neither hour 24, second 60 nor year 0 is taken. The last one
  // begins with a full-width digit, which is not ASCII.
  for (const char* bad : {"",
                          "2026-12-26 08:47:35",
                          "2026-12-26T08:47",
                          "26/12/2026 08:47:35",
                          "12/26/2026 8:47:35 AM",
                          "2026-12-26T08:47:35Z",
                          "2026-12-26T08:47:35+01:00",
                          "2026-12-26T08:47:35.5",
                          " 2026-12-26T08:47:35",
                          "2026-12-26T08:47:35 ",
                          "+026-12-26T08:47:35",
                          "2026-02-29T00:00:00",
                          "2026-13-01T00:00:00",
                          "2026-12-32T00:00:00",
                          "2026-12-26T24:00:00",
                          "2026-12-26T08:60:00",
                          "2026-12-26T08:47:60",
                          "0000-01-01T00:00:00",
                          "2026-12-26t08:47:35",
                          "２026-12-26T08:47:35"}) {
    EXPECT_FALSE(DateTime::parse(bad)) << bad;
  }
  EXPECT_EQ(DateTime::make(2026, 12, 26, 8, 47, 35), DateTime::parse("2026-12-26T08:47:35"));
  // April has 30 days; the day is refused, not carried into May.
  EXPECT_FALSE(DateTime::make(2026, 4, 31));
}

TEST(Date, TheCalendarGivesTheTimeATestSets) {
  TestDriver d;
  Calendar& cal = d.engine().need<Calendar>();
  cal.setNow(at("2026-12-26T08:47:35"));
  EXPECT_EQ(Now().day(), 26);
  d.frames(120);
  EXPECT_EQ(Now().text(), "2026-12-26T08:47:35");  // frames do not move a set clock
  DateTime t = at("2026-12-31T23:00:00");
  // Holds t by reference, so the change to t below shows in Now() without setting the source
  // again.
  cal.setSource([&t] { return t; });
  // 23:00 plus two hours passes midnight into 1 January, day 1 of the next year.
  t = t + 2h;
  EXPECT_EQ(Now().text(), "2027-01-01T01:00:00");
  EXPECT_EQ(Now().dayOfYear(), 1);
}

}  // namespace
