/*
 * Parses a language table out of a text resource, keeps it in one static slot that the lookups
 * share, and makes the scene's labels show it. LoadLanguage checks the name, parses the resource,
 * replaces the table, then switches the labels' holders off and on. That brings tx_LOC::OnEnable
 * to run again and ask GetText for its text.
 */
#include "shell/text_manager.h"

#include <cctype>
#include <vector>

#include "engine/ui_graphics.h"

namespace {

constexpr std::string_view kKeyPrefix = "msgid \"";
constexpr std::string_view kValuePrefix = "msgstr \"";
constexpr size_t kMaxTableName = 32;

// What follows the prefix, less the line's last character (the closing quote).
std::string quoted(std::string_view line, std::string_view prefix) {
  // The closing quote is the - 1: msgid "AB" has 10 characters and the prefix 7, which leaves 2. A
  // line no longer than the prefix gives 0, as the unsigned subtraction would wrap.
  size_t inner = line.size() > prefix.size() ? line.size() - prefix.size() - 1 : 0;
  return std::string(line.substr(prefix.size(), inner));
}

// Calls fn for each line; a last line without an end counts when it is not empty.
template <class F>
void forEachLine(std::string_view text, F&& fn) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      fn(text.substr(start));
      return;
    }
    fn(text.substr(start, end - start));
    start = end + 1;
    // CRLF is one line end. Without this step the LF would come out as an empty line, which
    // parseTextTable takes for a separator.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

}  // namespace

TextTable parseTextTable(std::string_view text) {
  TextTable table;
  std::optional<std::string> pendingKey, value;
  forEachLine(text, [&](std::string_view line) {
    if (line.starts_with(kKeyPrefix)) {
      pendingKey = quoted(line, kKeyPrefix);
    } else if (line.starts_with(kValuePrefix)) {
      value = quoted(line, kValuePrefix);
    } else if (pendingKey && value) {
      table[*pendingKey] = *value;
      pendingKey.reset();
      value.reset();
    } else if (!pendingKey) {
      value.reset();  // a value of no key never reaches the next key
    }
  });
  return table;
}

bool isTableName(std::string_view name) {
  if (name.empty() || name.size() > kMaxTableName) return false;
  // std::isalnum is undefined for negative values, hence unsigned char. A slash or a dot is
  // refused, so the name stays a single step under "Languages/".
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

TextManager& TextManager::Instance() {
  if (TextManager* t = instance.get()) return *t;
  instance = eng::CreateObject("_LNG")->AddComponent<TextManager>();
  return *instance;
}

void TextManager::OnEnable() { eng::DontDestroyOnLoad(&gameObject()); }

std::string TextManager::GetText(std::string_view key) {
  if (textTable) {
    auto it = textTable->find(std::string(key));
    if (it != textTable->end() && !it->second.empty()) return it->second;
  }
  return std::string(key);
}

bool TextManager::LoadLanguage(const std::optional<std::string>& name) {
  Instance();
  if (!name) {
    textTable.reset();
    return false;
  }
  if (!isTableName(*name)) {
    eng::Log::warning("Refused the language table name '" + *name + "'");
    return false;
  }
  auto text = eng::Res().loadText("Languages/" + *name);
  if (!text) return false;
  // The table in use is replaced only by a complete one.
  textTable = parseTextTable(*text);

  // Toggling runs other components' code, so the holders are collected first, as references, and
  // looked up again one by one before use.
  std::vector<eng::Ref<eng::Object>> holders;
  for (tx_LOC* label : eng::FindObjectsOfType<tx_LOC>()) {
    eng::Object& o = label->gameObject();
    holders.emplace_back(o.parent() ? o.parent() : &o);
  }
  for (auto& h : holders) {
    // A holder that is hidden stays hidden; its labels read the new table when they are next
    // enabled.
    if (eng::Object* o = h.get(); o && o->activeInHierarchy()) {
      o->SetActive(false);
      o->SetActive(true);
    }
  }
  return true;
}

void TextManager::SetLanguage(std::string name) {
  if (!LoadLanguage(name)) LoadLanguage("local_en");
}

void tx_LOC::OnEnable() {
  if (auto* label = gameObject().GetComponent<eng::Text>()) label->text = TextManager::GetText(STRING);
}
