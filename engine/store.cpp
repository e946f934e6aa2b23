#include "engine/store.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

void KeyValueStore::set(const std::string& key, StoredValue v) {
  values_[key] = std::move(v);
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
  if (!persist(values_)) return false;
  dirty_ = false;
  return true;
}

// ---- SQLite ----

namespace {
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, fval REAL, "
    "sval TEXT)";
}

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  if (open()) return;
  // Damaged or not a database: keep the file for inspection, start empty.
  close();
  std::error_code ec;
  std::string aside = path_ + ".damaged";
  std::filesystem::rename(path_, aside, ec);
  Log::error("The saved settings at " + path_ + " could not be read; moved aside to " + aside +
             " and started anew");
  if (!open()) {
    Log::error("The settings store at " + path_ + " could not be created; settings will not be saved");
    close();
  }
}

SqliteStore::~SqliteStore() {
  if (dirty()) save();
  close();
}

void SqliteStore::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteStore::open() {
  std::error_code ec;
  auto dir = std::filesystem::path(path_).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) return false;
  char* err = nullptr;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &err) != SQLITE_OK) {
    sqlite3_free(err);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  if (!ok) return false;

  std::map<std::string, StoredValue> all;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM kv", -1, &st, nullptr) != SQLITE_OK)
    return false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    switch (sqlite3_column_int(st, 1)) {
      case 0:
        all[key] = static_cast<int32_t>(sqlite3_column_int(st, 2));
        break;
      case 1:
        all[key] = static_cast<float>(sqlite3_column_double(st, 3));
        break;
      default: {
        auto* t = sqlite3_column_text(st, 4);
        all[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
      }
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return false;
  load(std::move(all));
  return true;
}

bool SqliteStore::persist(const std::map<std::string, StoredValue>& all) {
  if (!db_) return false;
  auto fail = [&](const char* what) {
    Log::error(std::string("Saving settings failed (") + what + "): " + sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  if (sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("clear");
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "INSERT INTO kv (key, kind, ival, fval, sval) VALUES (?, ?, ?, ?, ?)", -1, &st,
                         nullptr) != SQLITE_OK)
    return fail("prepare");
  for (auto& [key, v] : all) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (auto* i = std::get_if<int32_t>(&v)) sqlite3_bind_int(st, 3, *i);
    if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 4, *f);
    if (auto* s = std::get_if<std::string>(&v))
      sqlite3_bind_text(st, 5, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) {
      sqlite3_finalize(st);
      return fail("write");
    }
  }
  sqlite3_finalize(st);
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
