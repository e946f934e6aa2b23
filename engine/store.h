// The player's key-value store: ints, floats and texts by key.
//
// Writes are visible at once; Save() persists every pending write in one
// transaction, and writes nothing when none is pending (no key set to
// another value or type, or deleted, since the last save or the load). A
// key read as another type than it was written gives the default. Pending
// writes are also persisted at quit and pause.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace eng {

using StoredValue = std::variant<int32_t, float, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  int32_t getInt(const std::string& key, int32_t def = 0) const;
  float getFloat(const std::string& key, float def = 0.f) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int32_t v) { set(key, v); }
  void setFloat(const std::string& key, float v) { set(key, v); }
  void setString(const std::string& key, const std::string& v) { set(key, v); }
  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
  void deleteKey(const std::string& key);
  void deleteAll();
  // Persists every pending write; false on failure (logged, or said once
  // when the store opened without its file).
  bool save();
  bool dirty() const { return dirty_; }
  const std::map<std::string, StoredValue>& values() const { return values_; }

 protected:
  virtual bool persist(const std::map<std::string, StoredValue>& all) = 0;
  // Whether saves can reach where the values are kept; a store that cannot
  // goes on reporting each save as failed.
  virtual bool reachable() const { return true; }
  void load(std::map<std::string, StoredValue> all) {
    values_ = std::move(all);
    dirty_ = false;
  }

 private:
  void set(const std::string& key, StoredValue v);
  std::map<std::string, StoredValue> values_;
  bool dirty_ = false;
};

// For tests: "persisted" is a second map that only Save() updates.
class MemoryStore : public KeyValueStore {
 public:
  const std::map<std::string, StoredValue>& persisted() const { return persisted_; }
  // As if the process restarted: the in-memory values become the persisted ones.
  void reloadFromPersisted() { load(persisted_); }

 protected:
  bool persist(const std::map<std::string, StoredValue>& all) override {
    persisted_ = all;
    return true;
  }

 private:
  std::map<std::string, StoredValue> persisted_;
};

// A real SQLite file of one table "kv". A file that is damaged (not a
// database, failing its check, a schema or a row the store does not write,
// an empty file) is reported, moved aside (renamed with a ".damaged"
// suffix) and replaced by an empty store. A file that cannot be opened for
// another reason (a folder that cannot be written, a file locked by another
// program) is left as it is: the values live in memory and are not saved.
class SqliteStore : public KeyValueStore {
 public:
  explicit SqliteStore(std::string path);
  ~SqliteStore() override;
  const std::string& path() const { return path_; }
  // Whether saves reach the file.
  bool persistent() const { return db_ != nullptr; }

 protected:
  bool persist(const std::map<std::string, StoredValue>& all) override;
  bool reachable() const override { return persistent(); }

 private:
  struct Problem {
    bool damage;      // the file's content: set it aside
    std::string why;  // in words, for the log
  };
  // Opens the file (making it when missing) and reads every row.
  std::optional<Problem> open();
  // Renames the file and its journal with the ".damaged" suffix.
  bool setAside(std::string& why);
  void close();
  std::string path_;
  ::sqlite3* db_ = nullptr;
};

// The player's data folder: $XDG_DATA_HOME/armsim or ~/.local/share/armsim.
std::string defaultDataDir();

}  // namespace eng
