// The fixed table of the game's 28 weapons, known everywhere by their row.
//
//   oruzja_podaci[row]: 0 display name; 1..9 the marks of tool buttons 1..9
//                       (a single blank hides the button); 10, 11 unused blanks
//   oruzja_opis[row]:   0 the text key of the title; 1 the weapon's data lines
#pragma once

#include <array>
#include <string_view>

namespace catalogue {

inline constexpr int kRows = 28;
inline constexpr int kButtons = 9;

using DataRow = std::array<std::string_view, 12>;
using TitleRow = std::array<std::string_view, 2>;

extern const std::array<DataRow, kRows> oruzja_podaci;
extern const std::array<TitleRow, kRows> oruzja_opis;
extern const std::array<TitleRow, kRows> oruzja_opis_chinese;  // the same texts; nothing reads it

// A row in range: the row itself; any other number: 0.
inline int safeRow(int row) { return row >= 0 && row < kRows ? row : 0; }
inline std::string_view displayName(int row) { return oruzja_podaci[static_cast<size_t>(safeRow(row))][0]; }
inline std::string_view titleKey(int row) { return oruzja_opis[static_cast<size_t>(safeRow(row))][0]; }
// Whether weapon `row` shows tool button k (1..9).
inline bool showsButton(int row, int k) {
  if (k < 1 || k > kButtons) return false;
  return oruzja_podaci[static_cast<size_t>(safeRow(row))][static_cast<size_t>(k)] != " ";
}

}  // namespace catalogue
