/*
 * Runs the cold start against a prepared store and a fixed clock, then checks both what it leaves
 * in the store and what it leaves in static fields. The carousel order, the count of launch days
 * and the number of available weapons all come out of that one call. Settings have to be stored
 * and the clock set before the call, since it reads them. The static fields outlive a driver, so
 * tests reset or overwrite those they depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/date.h"
#include "engine/testing/driver.h"
#include "shell/init_script_global_var.h"
#include "shell/save_load_global_settings.h"
#include "shell/stored_arrays.h"

using namespace eng;

namespace {

// The parse result is dereferenced unchecked, so the text must be a well-formed time.
DateTime at(const char* text) { return *DateTime::parse(text); }

// The fixed seed makes the drawn order repeatable, and the fixed clock does the same for the day
// number.
struct ColdInit : ::testing::Test {
  TestDriver d{{}, 4242};
  void SetUp() override { d.engine().need<Calendar>().setNow(at("2026-12-26T08:47:35")); }
  std::vector<int32_t> storedOrder() { return StoredArrays::readInts("vr_Oruzja", -1, 0); }
};

TEST_F(ColdInit, AFirstRunDrawsTheOrderOfPositions14To21AndCountsTheFirstLaunchDay) {
  save_load_GlobalSettings::cold_Init();
  const auto& persisted = d.store().persisted();
  EXPECT_EQ(std::get<std::string>(persisted.at("PrviPut")), "no");
  EXPECT_EQ(std::get<int32_t>(persisted.at("br_dostupnih_o")), 28);
  EXPECT_EQ(std::get<int32_t>(persisted.at("starost_app")), 1);
  // A day is stored as year * 365 + day of the year; 26 December 2026 is day 360, which gives
  // 739850.
  EXPECT_EQ(std::get<int32_t>(persisted.at("danzadnjegpokretanja")), 2026 * 365 + 360);
  // The store keeps 28, while the count in memory stays at 27 until a new weapon is due.
  EXPECT_EQ(save_load_GlobalSettings::br_dostupnih_oruzja, 27);

  std::vector<int32_t> order = storedOrder();
  ASSERT_EQ(order.size(), 28u);
  EXPECT_EQ(order, save_load_GlobalSettings::vr_Oruzja);
  for (int p = 0; p < 28; ++p)
    if (p < 14 || p > 21) {
      EXPECT_EQ(order[static_cast<size_t>(p)], p);
    }
  std::vector<int32_t> middle(order.begin() + 14, order.begin() + 22);
  EXPECT_NE(middle, (std::vector<int32_t>{14, 15, 16, 17, 18, 19, 20, 21}));  // this seed shuffles
  // Once sorted, the eight entries must be exactly 14 to 21, so the shuffle neither lost nor
  // doubled a row.
  std::sort(middle.begin(), middle.end());
  EXPECT_EQ(middle, (std::vector<int32_t>{14, 15, 16, 17, 18, 19, 20, 21}));
}

TEST_F(ColdInit, ALaterRunKeepsTheOrderAndAnotherAvailableCountRedrawsIt) {
  std::vector<int32_t> mine(28);
  // Reverses positions 14 to 21, so position 14 holds row 21 and position 21 holds row 14. That is
  // a valid order, yet easy to tell from the unshuffled one.
  for (int p = 0; p < 28; ++p) mine[static_cast<size_t>(p)] = p < 14 || p > 21 ? p : 35 - p;
  StoredArrays::writeInts("vr_Oruzja", mine);
  d.store().setString("PrviPut", "no");
  d.store().setInt("br_dostupnih_o", 28);
  save_load_GlobalSettings::cold_Init();
  EXPECT_EQ(storedOrder(), mine);

  // With the stored count gone it no longer matches 28, which makes the next start draw a new
  // order.
  d.store().deleteKey("br_dostupnih_o");
  save_load_GlobalSettings::cold_Init();
  EXPECT_NE(storedOrder(), mine);
  EXPECT_EQ(save_load_GlobalSettings::vr_Oruzja, storedOrder());
}

// The age grows by one when today's day number differs from the stored one. A new weapon needs a
// Wednesday or Saturday and enough counted days: age 2 becoming 3 brings it, age 1 becoming 2
// doesn't.
TEST(LaunchDays, AreCountedOncePerDayAndBringANewWeaponOnWednesdaysAndSaturdays) {
  struct Case {
    const char* what;
    const char* now;
    int lastDay;  // stored "danzadnjegpokretanja"
    int age;      // stored "starost_app"
    int ageAfter;
    int available;  // br_dostupnih_oruzja after the call
    bool newWeapon;
  };
  // This is 739126, the same number that 1 January 2025 gives (2025 * 365 + 1). The first case
  // therefore keeps its age of 4, and 2 January, 739127, raises it to 5.
  const int dec31 = 2024 * 365 + 366;
  for (const Case& c : {
           Case{"1 January after a leap year's 31 December", "2025-01-01T09:00:00", dec31, 4, 4, 27, false},
           Case{"the next day, a Thursday", "2025-01-02T09:00:00", dec31, 4, 5, 27, false},
           Case{"a Wednesday, third counted day", "2025-01-08T09:00:00", dec31, 2, 3, 28, true},
           Case{"a Saturday, third counted day", "2025-01-04T09:00:00", dec31, 2, 3, 28, true},
           Case{"a Wednesday, second counted day", "2025-01-08T09:00:00", dec31, 1, 2, 27, false},
           Case{"a Tuesday, tenth counted day", "2025-01-07T09:00:00", dec31, 9, 10, 27, false},
       }) {
    TestDriver run{{}, 1};
    run.engine().need<Calendar>().setNow(at(c.now));
    // The flag is static, so a case that set it would otherwise pass it on to the next.
    _initScript_globalVar::novoOruzje = false;
    run.store().setString("PrviPut", "no");
    run.store().setInt("br_dostupnih_o", 28);
    run.store().setInt("danzadnjegpokretanja", c.lastDay);
    run.store().setInt("starost_app", c.age);
    save_load_GlobalSettings::cold_Init();
    EXPECT_EQ(run.store().getInt("starost_app"), c.ageAfter) << c.what;
    EXPECT_EQ(save_load_GlobalSettings::br_dostupnih_oruzja, c.available) << c.what;
    EXPECT_EQ(_initScript_globalVar::novoOruzje, c.newWeapon) << c.what;
    // The stored count must not follow the count in memory, because a stored count other than 28
    // makes the next start redraw the order.
    EXPECT_EQ(run.store().getInt("br_dostupnih_o"), 28) << c.what;
  }
}

TEST(CarouselOrder, AStoredOrderThatIsNot28CatalogueRowsCountsAsAbsent) {
  struct Case {
    const char* what;
    std::vector<int32_t> order;
  };
  std::vector<int32_t> outOfRange(28, 3);
  // Rows run from 0 to 27, so 28 is the first value out of range. One bad entry is enough to void
  // the whole order.
  outOfRange[9] = 28;
  std::vector<int32_t> negative(28, 3);
  negative[0] = -1;
  for (const Case& c : {Case{"27 entries", std::vector<int32_t>(27, 3)}, Case{"a row of 28", outOfRange},
                        Case{"a row of -1", negative}}) {
    TestDriver run;
    run.store().setString("PrviPut", "no");
    run.store().setInt("br_dostupnih_o", 28);
    StoredArrays::writeInts("vr_Oruzja", c.order);
    save_load_GlobalSettings::cold_Init();
    // The fallback is row 1 at all 28 positions, not the unshuffled order.
    EXPECT_EQ(save_load_GlobalSettings::vr_Oruzja, std::vector<int32_t>(28, 1)) << c.what;
    EXPECT_TRUE(run.logged("vr_Oruzja")) << c.what;
    EXPECT_EQ(StoredArrays::readInts("vr_Oruzja", 0, 0), c.order) << c.what << ": the reader rewrote it";
  }
}

TEST(CarouselOrder, APositionOutsideTheCarouselReadsAsPosition0) {
  save_load_GlobalSettings::vr_Oruzja = {5, 6, 7};
  EXPECT_EQ(save_load_GlobalSettings::rowAt(1), 6);
  EXPECT_EQ(save_load_GlobalSettings::rowAt(3), 5);  // past the array
  EXPECT_EQ(save_load_GlobalSettings::rowAt(28), 5);
  EXPECT_EQ(save_load_GlobalSettings::rowAt(-1), 5);
}

}  // namespace
