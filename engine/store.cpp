#include "engine/store.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/log.h"

namespace eng {

int32_t KeyValueStore::getInt(const std::string& key, int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return def;
}

float KeyValueStore::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

namespace {
// The same type and the same value, a float to the bit (-0 is not 0).
bool same(const StoredValue& a, const StoredValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, std::get_if<float>(&b), sizeof(float)) == 0;
  return a == b;
}
}  // namespace

void KeyValueStore::set(const std::string& key, StoredValue v) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(key, std::move(v));
  else if (same(it->second, v))
    return;  // nothing to save
  else
    it->second = std::move(v);
  dirty_ = true;
}

void KeyValueStore::deleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void KeyValueStore::deleteAll() {
  values_.clear();
  dirty_ = true;
}

bool KeyValueStore::save() {
  // What was persisted last is what it holds: a save would write it again.
  if (!dirty_ && reachable()) return true;
  if (!persist(values_)) return false;
  dirty_ = false;
  return true;
}

// ---- SQLite ----

namespace {

namespace fs = std::filesystem;

const char* kSchema =
    "CREATE TABLE kv (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)";
// The columns of kv, in order, as the store makes them.
const std::array<std::string_view, 5> kColumns{"key", "kind", "ival", "fval", "sval"};
// Besides kv, the file holds only the index of its key.
constexpr std::string_view kKeyIndex = "sqlite_autoindex_kv_1";
// Files beside the store's that belong to it, and go aside with it.
const std::array<const char*, 3> kCompanions{"-journal", "-wal", "-shm"};

// Failures that come from what the file holds, as against a file out of
// reach (permissions, a lock held elsewhere, a full disk, input and output).
bool contentFault(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(st); }
};

std::string columnText(sqlite3_stmt* st, int col) {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

// One row as the store writes it: a text key, a kind of 0 (int), 1 (float)
// or 2 (text) and the value in the column of its kind. Empty, or what is wrong.
std::string readRow(sqlite3_stmt* st, std::string& key, StoredValue& value) {
  if (sqlite3_column_type(st, 0) != SQLITE_TEXT) return "has no key";
  key = columnText(st, 0);
  if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) return "has no kind";
  switch (sqlite3_column_int64(st, 1)) {
    case 0: {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      if (sqlite3_column_type(st, 2) != SQLITE_INTEGER || v < INT32_MIN || v > INT32_MAX)
        return "has no whole number";
      value = static_cast<int32_t>(v);
      return "";
    }
    case 1:
      if (sqlite3_column_type(st, 3) != SQLITE_FLOAT) return "has no number";
      value = static_cast<float>(sqlite3_column_double(st, 3));
      return "";
    case 2:
      if (sqlite3_column_type(st, 4) != SQLITE_TEXT) return "has no text";
      value = columnText(st, 4);
      return "";
    default:
      return "has a kind the store does not write";
  }
}

bool emptyFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) == 0 && !ec;
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  std::optional<Problem> problem = open();
  if (!problem) return;
  close();
  if (!problem->damage) {
    Log::error("The settings store at " + path_ + " could not be opened (" + problem->why +
               "); settings will not be saved");
    return;
  }
  const std::string aside = path_ + ".damaged";
  std::string why;
  if (!setAside(why)) {
    Log::error("The saved settings at " + path_ + " are damaged (" + problem->why +
               ") and could not be moved aside (" + why + "); settings will not be saved");
    return;
  }
  if (std::optional<Problem> fresh = open()) {
    close();
    Log::error("The saved settings at " + path_ + " were damaged (" + problem->why + ") and moved aside to " +
               aside + ", but a new store could not be made (" + fresh->why +
               "); settings will not be saved");
    return;
  }
  Log::error("The saved settings at " + path_ + " were damaged (" + problem->why + "); moved aside to " +
             aside + " and started anew");
}

SqliteStore::~SqliteStore() {
  if (dirty()) save();
  close();
}

void SqliteStore::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

std::optional<SqliteStore::Problem> SqliteStore::open() {
  auto failure = [this](int rc) {
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (int e = db_ ? sqlite3_system_errno(db_) : 0; e != 0 && !contentFault(rc))
      why += std::string(": ") + std::strerror(e);
    return Problem{contentFault(rc), why};
  };
  std::error_code ec;
  fs::path file(path_);
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  // An empty file is a store that lost everything; a journal beside it may
  // still hold what it had.
  bool companion = false;
  for (const char* c : kCompanions)
    companion = companion || (fs::exists(path_ + c, ec) && !emptyFile(path_ + c));
  if (emptyFile(file) && !companion) return Problem{true, "it is an empty file"};

  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failure(rc);

  Statement check;
  if ((rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.st, nullptr)) != SQLITE_OK)
    return failure(rc);
  if ((rc = sqlite3_step(check.st)) != SQLITE_ROW) return failure(rc);
  if (std::string verdict = columnText(check.st, 0); verdict != "ok")
    return Problem{true, "its check failed: " + verdict};
  sqlite3_reset(check.st);  // its read ends, so that the journal can change below

  // The schema is the store's own or it is damage.
  bool haveTable = false;
  Statement objects;
  if ((rc = sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_master", -1, &objects.st, nullptr)) !=
      SQLITE_OK)
    return failure(rc);
  while ((rc = sqlite3_step(objects.st)) == SQLITE_ROW) {
    std::string type = columnText(objects.st, 0), name = columnText(objects.st, 1);
    if (name == "kv" && type != "table") return Problem{true, "its table kv is a " + type};
    if (name == "kv" || (type == "index" && name == kKeyIndex)) {
      haveTable = haveTable || name == "kv";
      continue;
    }
    return Problem{true, "it holds the " + type + " " + name + ", which the store does not make"};
  }
  if (rc != SQLITE_DONE) return failure(rc);
  if (!haveTable) {
    if ((rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failure(rc);
  } else {
    Statement columns;
    if ((rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(kv)", -1, &columns.st, nullptr)) != SQLITE_OK)
      return failure(rc);
    size_t n = 0;
    while ((rc = sqlite3_step(columns.st)) == SQLITE_ROW) {
      if (n >= kColumns.size() || columnText(columns.st, 1) != kColumns[n])
        return Problem{true, "its table kv has other columns than the store makes"};
      ++n;
    }
    if (rc != SQLITE_DONE) return failure(rc);
    if (n != kColumns.size()) return Problem{true, "its table kv has other columns than the store makes"};
  }

  // A write-ahead log: a save is one commit that waits for no disk sync, and
  // a kill of the game still loses nothing saved before it (a power cut at
  // most the last saves, never the file). Where the log cannot be kept the
  // file keeps its rollback journal.
  sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  // A file that another program is writing (the log lets it be read) is left
  // to it, as one locked for reading is.
  if ((rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK) return failure(rc);
  if ((rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return failure(rc);

  std::map<std::string, StoredValue> all;
  Statement rows;
  if ((rc = sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM kv", -1, &rows.st, nullptr)) !=
      SQLITE_OK)
    return failure(rc);
  for (size_t n = 1; (rc = sqlite3_step(rows.st)) == SQLITE_ROW; ++n) {
    std::string key;
    StoredValue value;
    if (std::string why = readRow(rows.st, key, value); !why.empty())
      return Problem{true, "row " + std::to_string(n) + " " + why};
    all[key] = std::move(value);
  }
  if (rc != SQLITE_DONE) return failure(rc);
  load(std::move(all));
  return std::nullopt;
}

bool SqliteStore::setAside(std::string& why) {
  const std::string aside = path_ + ".damaged";
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  // A journal left beside it would otherwise be played into the new store.
  for (const char* c : kCompanions) {
    fs::path from = path_ + c;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, aside + c, ec);
    if (ec && !fs::remove(from, ec)) {
      why = from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

bool SqliteStore::persist(const std::map<std::string, StoredValue>& all) {
  if (!db_) return false;  // said when the store opened
  auto fail = [&](const char* what) {
    Log::error(std::string("Saving settings failed (") + what + "): " + sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  if (sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("clear");
  Statement insert;
  if (sqlite3_prepare_v2(db_, "INSERT INTO kv (key, kind, ival, fval, sval) VALUES (?, ?, ?, ?, ?)", -1,
                         &insert.st, nullptr) != SQLITE_OK)
    return fail("prepare");
  sqlite3_stmt* st = insert.st;
  for (auto& [key, v] : all) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (auto* i = std::get_if<int32_t>(&v)) sqlite3_bind_int(st, 3, *i);
    if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 4, *f);
    if (auto* s = std::get_if<std::string>(&v))
      sqlite3_bind_text(st, 5, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) return fail("write");
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
  return true;
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/armsim";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/armsim";
}

}  // namespace eng
