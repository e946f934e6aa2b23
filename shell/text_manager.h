// The text table of the menus, the range and the scene labels: keys are the
// English texts, looked up through TextManager::GetText, which falls back to
// the key. Tables are text resources "Languages/" + name of this form:
//
//   msgid "LEVEL"
//   msgstr "LEVEL"
//   <empty line>
//
// An entry is added at the separator line after its value; an entry without
// one (at the end of the resource, or before the next key line) is lost.
// Nothing inside the quotes is interpreted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/engine.h"

using TextTable = std::unordered_map<std::string, std::string>;

// Lines end at LF, CR or CRLF. A separator line with nothing pending is
// passed over; a key given twice keeps its later value.
TextTable parseTextTable(std::string_view text);

// Names a host may ask for: letters, digits, "_" and "-", at most 32.
bool isTableName(std::string_view name);

class TextManager : public eng::Component {
  ENG_COMPONENT(TextManager)
 public:
  static inline eng::Ref<TextManager> instance;
  static inline std::optional<TextTable> textTable;

  // The component on "_LNG", made on first use.
  static TextManager& Instance();
  static TextManager& GetInstance() { return Instance(); }

  // The text of a key; the key itself when it has none, an empty one, or no
  // table is loaded.
  static std::string GetText(std::string_view key);
  // Nothing as the name drops the table (false). A name that is not a table
  // name or has no resource is refused (false) and the table is kept.
  static bool LoadLanguage(const std::optional<std::string>& name);
  // The host's choice of language; "local_en" when that one cannot be loaded.
  void SetLanguage(std::string name);

  void OnEnable() override;
  static eng::OpTable MakeOps() { return {{"SetLanguage", &TextManager::SetLanguage}}; }
};

// A label of the scene: shows the text of its key each time it is enabled.
class tx_LOC : public eng::Component {
  ENG_COMPONENT(tx_LOC)
 public:
  explicit tx_LOC(std::string key = "") : STRING(std::move(key)) {}
  std::string STRING;
  void OnEnable() override;
};
