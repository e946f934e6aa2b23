/*
 * Checks the weapon catalogue's lookups by row: the buttons a weapon shows, its display name and
 * its title key.
 */
#include <gtest/gtest.h>

#include "shell/weapon_catalogue.h"

namespace {

// Buttons count from 1 up to and including kButtons, so the result holds button numbers, not
// indexes.
std::vector<int> shownButtons(int row) {
  std::vector<int> shown;
  for (int k = 1; k <= catalogue::kButtons; ++k)
    if (catalogue::showsButton(row, k)) shown.push_back(k);
  return shown;
}

TEST(Catalogue, TheButtonsEachWeaponShows) {
  EXPECT_EQ(shownButtons(10), (std::vector<int>{1, 5}));
  EXPECT_EQ(shownButtons(18), (std::vector<int>{1, 2, 3, 4, 8, 9}));
  EXPECT_EQ(shownButtons(16), (std::vector<int>{1, 2, 3, 4}));  // marks "R" and "S" show like "1"
  // The count fails if row 8 loses its seven buttons, the inner check if another row gains seven.
  int sevens = 0;
  for (int row = 0; row < catalogue::kRows; ++row) {
    EXPECT_TRUE(catalogue::showsButton(row, 1)) << row;
    if (shownButtons(row).size() == 7) {
      ++sevens;
      EXPECT_EQ(row, 8);
    }
  }
  EXPECT_EQ(sevens, 1);
}

TEST(Catalogue, NamesAndTitleKeysByRow) {
  EXPECT_EQ(catalogue::displayName(3), "type 99");
  EXPECT_EQ(catalogue::titleKey(3), "Type99");
  EXPECT_EQ(catalogue::displayName(27), "Sporting Rifle PAP");
  EXPECT_EQ(catalogue::titleKey(7), "S&W629");
  EXPECT_EQ(catalogue::displayName(28), "Handgun6");  // out of range reads row 0
}

}  // namespace
