// The level file: an XML text whose "pistolLevel", "rifleLevel" and
// "sniperLevel" elements, in document order, are the levels of the three
// tables. A level element's child nodes are read by position (comments
// count, white space between elements does not): 1 the distance, 2 the
// shots, 3 the required score, 4 the timer flag ("True" or "False" in any
// case), 5 the countdown's seconds; position 0 and every other element are
// not read, and elements beyond a table's size are ignored.
//
// The whole file is read into fresh tables and each level checked (a
// distance above 0, 1 to kResultRows shots, a required score and a time of
// at least 0); the tables come back only when every level of every table is
// there and sound, so a damaged file never leaves half-filled tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "range/precision_level.h"

namespace range {

struct LevelFileReading {
  std::optional<LevelTables> tables;
  std::string fault;  // why there are no tables
};

LevelFileReading readLevelFile(std::string_view text);

}  // namespace range
