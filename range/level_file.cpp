/*
 * Turns the XML text into the three level tables, or into a fault that says why not. readLevelFile
 * goes through kTables, finds the elements of each name and has readLevel check them one at a
 * time; wholeNumber and flag parse the single values. The first fault ends the reading, and the
 * tables reach the result only after the last level has passed.
 */
#include "range/level_file.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/xml.h"

namespace range {

namespace {

std::string_view trimmed(std::string_view s) {
  // std::isspace needs a value in unsigned char's range, hence the cast: a negative char would be
  // undefined behaviour. The same holds for std::tolower in flag.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal whole number, optionally signed, blanks around it allowed.
std::optional<int32_t> wholeNumber(std::string_view text) {
  std::string_view s = trimmed(text);
  // std::from_chars takes a minus sign but no plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number has to fill the text and fit 32 bits: "12m" and "3000000000" are both refused.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "True" or "False" in any case, blanks around it allowed.
std::optional<bool> flag(std::string_view text) {
  std::string s(trimmed(text));
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

struct Table {
  const char* element;
  int size;
  // A pointer to member, so that one loop can fill whichever vector the row names.
  std::vector<PrecisionLevel> LevelTables::*levels;
};
constexpr std::array<Table, 3> kTables{{
    {.element = "pistolLevel", .size = kPistolLevels, .levels = &LevelTables::pistol},
    {.element = "rifleLevel", .size = kRifleLevels, .levels = &LevelTables::rifle},
    {.element = "sniperLevel", .size = kSniperLevels, .levels = &LevelTables::sniper},
}};

// One level from its element, or the fault that stops the reading.
std::optional<PrecisionLevel> readLevel(const eng::XmlNode& e, std::string& fault) {
  auto value = [&](size_t position) -> std::optional<std::string> {
    eng::XmlNode n = e.child(position);
    if (!n) return std::nullopt;
    return n.innerText();
  };
  auto number = [&](size_t position, const char* what) -> std::optional<int32_t> {
    // Keeps a missing node apart from a text that is no number, as the two give different faults.
    std::optional<std::string> text = value(position);
    std::optional<int32_t> v = text ? wholeNumber(*text) : std::nullopt;
    if (!v)
      fault =
          text ? std::string(what) + " \"" + *text + "\" is not a whole number" : "no " + std::string(what);
    return v;
  };
  PrecisionLevel l;
  auto distance = number(1, "distance");
  if (!distance) return std::nullopt;
  auto shots = number(2, "shot count");
  if (!shots) return std::nullopt;
  auto required = number(3, "required score");
  if (!required) return std::nullopt;
  std::optional<std::string> timerText = value(4);
  std::optional<bool> timer = timerText ? flag(*timerText) : std::nullopt;
  if (!timer) {
    fault = timerText ? "timer flag \"" + *timerText + "\" is neither True nor False" : "no timer flag";
    return std::nullopt;
  }
  // Needed even when the timer flag is False.
  auto seconds = number(5, "time");
  if (!seconds) return std::nullopt;

  if (*distance <= 0)
    fault = "a distance of " + std::to_string(*distance) + " m";
  else if (*shots < 1 || *shots > kResultRows)
    fault = std::to_string(*shots) + " shots";
  else if (*required < 0)
    fault = "a required score of " + std::to_string(*required);
  else if (*seconds < 0)
    fault = "a time of " + std::to_string(*seconds) + " s";
  // The fault's text doubles as the sign of failure, so the caller has to pass it in empty;
  // readLevelFile makes a new string for each level.
  if (!fault.empty()) return std::nullopt;
  l.targetDistance = *distance;
  l.numberOfAmmo = *shots;
  l.reqScore = static_cast<float>(*required);
  l.breathMultiplier = 1.f;
  l.useTimer = *timer;
  l.time = *seconds;
  return l;
}

}  // namespace

LevelFileReading readLevelFile(std::string_view text) {
  LevelFileReading out;
  eng::XmlDocument doc;
  if (!doc.parse(text)) {
    out.fault = "not well-formed XML: " + doc.error();
    return out;
  }
  LevelTables tables;
  for (const Table& t : kTables) {
    std::vector<eng::XmlNode> elements = doc.elementsByName(t.element);
    if (elements.size() < static_cast<size_t>(t.size)) {
      out.fault = std::to_string(elements.size()) + " " + t.element + " elements, " + std::to_string(t.size) +
                  " needed";
      return out;
    }
    std::vector<PrecisionLevel>& levels = tables.*t.levels;
    for (int i = 0; i < t.size; ++i) {
      std::string fault;
      std::optional<PrecisionLevel> l = readLevel(elements[static_cast<size_t>(i)], fault);
      if (!l) {
        // The number counts from 0, so a fault in the first pistol level is reported as
        // "pistolLevel 0".
        out.fault = std::string(t.element) + " " + std::to_string(i) + ": " + fault;
        return out;
      }
      levels.push_back(*l);
    }
  }
  out.tables = std::move(tables);
  return out;
}

}  // namespace range
