// The settings file as a crashing phone or a meddling player leaves it:
// damage is set aside and the game starts anew, a file out of reach is
// left alone, and the log says which of the two happened.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/log.h"
#include "engine/store.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder with the process id in its name, so that test programs running
// side by side do not delete each other's files.
struct StoreFile : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("armsim-store-file-" + std::to_string(::getpid()));
  std::string path = (dir / "settings.db").string();
  void SetUp() override {
    // What an earlier run or case left goes first; an old .damaged file would otherwise satisfy
    // the check that one was made.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Log::clear();
  }
  void TearDown() override {
    // A test may have taken the write permission from the folder, and without it the files inside
    // could not be removed.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // A store the game saved, then changed behind its back.
  void savedThen(const char* sql) {
    {
      // The inner block ends the store before the plain SQLite connection opens the same file.
      SqliteStore s(path);
      s.setInt("ukupno_metaka", 12);
      s.setString("PlayerName", "Ann");
      ASSERT_TRUE(s.save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // SQLite allocates the error text, so it is freed here; after a success err is still null and
    // sqlite3_free does nothing.
    sqlite3_free(err);
    sqlite3_close(db);
  }
  std::string errorText() {
    std::string all;
    for (const LogEntry& e : Log::entries())
      if (e.type == LogType::Error) all += e.message + "\n";
    return all;
  }
};

TEST_F(StoreFile, DamageIsSetAsideWithItsReasonAndTheGameStartsAnew) {
  struct Case {
    const char* what;
    std::function<void(StoreFile&)> make;
    const char* reason;
  };
  // Turns a statement into the step that damages the file. The inner lambda keeps just the
  // pointer, which is enough because the statements are literals.
  auto sql = [](const char* statement) { return [statement](StoreFile& t) { t.savedThen(statement); }; };
  // The expected row numbers put PlayerName first and ukupno_metaka second, though they are set
  // the other way round: that is the order of the keys. A row inserted afterwards is therefore row
  // 3.
  for (const Case& c : {
           Case{"a row with no key", sql("INSERT INTO kv VALUES (NULL, 0, 5, NULL, NULL)"),
                "row 3 has no key"},
           Case{"a row of a kind never written", sql("INSERT INTO kv VALUES ('k', 7, 5, NULL, NULL)"),
                "row 3 has a kind the store does not write"},
           Case{"a whole number that is text", sql("UPDATE kv SET ival = 'many' WHERE key = 'ukupno_metaka'"),
                "row 2 has no whole number"},
           Case{"a whole number too large", sql("UPDATE kv SET ival = 1e12 WHERE key = 'ukupno_metaka'"),
                "row 2 has no whole number"},
           Case{"a text that is missing", sql("UPDATE kv SET sval = NULL WHERE key = 'PlayerName'"),
                "row 1 has no text"},
           Case{"the table is a view",
                sql("DROP TABLE kv; CREATE VIEW kv AS SELECT 'a' AS key, 0 AS kind, 1 AS ival, NULL AS fval, "
                    "NULL AS sval"),
                "its table kv is a view"},
           Case{"a trigger on the table",
                sql("CREATE TRIGGER no_saves BEFORE DELETE ON kv BEGIN SELECT RAISE(ABORT, 'no'); END"),
                "it holds the trigger no_saves, which the store does not make"},
           Case{"other columns", sql("DROP TABLE kv; CREATE TABLE kv (key TEXT, value TEXT)"),
                "its table kv has other columns than the store makes"},
           Case{"an empty file", [](StoreFile& t) { std::ofstream(t.path); }, "it is an empty file"},
           Case{"not a database", [](StoreFile& t) { std::ofstream(t.path) << std::string(5000, 'x'); },
                "file is not a database"},
       }) {
    SCOPED_TRACE(c.what);
    // The framework calls SetUp once for the whole test. Calling it again gives each case a fresh
    // folder and an empty log, which the count of exactly one error needs.
    SetUp();
    c.make(*this);
    {
      // The constructor alone reads the file, judges it, moves it aside and logs the reason, so
      // the checks can follow at once. The store counts as persistent because a new file has taken
      // the old one's place.
      SqliteStore s(path);
      EXPECT_TRUE(s.persistent());
      EXPECT_TRUE(s.values().empty());
      EXPECT_EQ(Log::count(LogType::Error), 1u);
      // The search includes the opening bracket, so the reason has to stand right at the start of
      // the bracketed part.
      EXPECT_NE(errorText().find("(" + std::string(c.reason)), std::string::npos) << errorText();
      EXPECT_NE(errorText().find("moved aside to " + path + ".damaged and started anew"), std::string::npos);
      EXPECT_TRUE(fs::exists(path + ".damaged"));
      s.setInt("fresh", 1);
      EXPECT_TRUE(s.save());
    }
    // Clearing the log makes the last count belong to the second opening, which has to find the
    // new file in order.
    Log::clear();
    SqliteStore again(path);
    EXPECT_EQ(again.getInt("fresh"), 1);
    EXPECT_EQ(Log::count(LogType::Error), 0u) << errorText();
  }
}

TEST_F(StoreFile, AFolderThatCannotBeWrittenMovesNothingAndSaysSettingsWillNotBeSaved) {
  // Reading and entering stay allowed, but no file can be created in the folder.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  // The superuser writes anywhere but in the kernel's own folders.
  std::string unwritable = ::geteuid() == 0 ? "/proc/armsim-settings.db" : path;
  SqliteStore s(unwritable);
  EXPECT_FALSE(s.persistent());
  EXPECT_EQ(Log::count(LogType::Error), 1u);
  EXPECT_NE(errorText().find("The settings store at " + unwritable + " could not be opened ("),
            std::string::npos)
      << errorText();
  EXPECT_NE(errorText().find("settings will not be saved"), std::string::npos);
  EXPECT_EQ(errorText().find("moved"), std::string::npos);
  EXPECT_FALSE(fs::exists(unwritable + ".damaged"));
  // The game plays on with what it writes.
  s.setInt("shots", 3);
  // The store still answers from memory without a file, so the value reads back while save()
  // reports false.
  EXPECT_EQ(s.getInt("shots"), 3);
  EXPECT_FALSE(s.save());
  EXPECT_FALSE(s.save()) << "nothing pending, still not saved";
  // Still one error, the one from opening: the two failed saves add none of their own.
  EXPECT_EQ(Log::count(LogType::Error), 1u);
}

TEST_F(StoreFile, AFileLockedByAnotherProgramIsLeftAsItIs) {
  {
    // There is no save() here. The value reaches the file when the store goes out of scope, and
    // the last check of this test relies on it.
    SqliteStore s(path);
    s.setInt("ukupno_metaka", 12);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the write lock at once and holds it until the ROLLBACK, so the store
  // opened in between meets a locked database.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    SqliteStore locked(path);
    EXPECT_FALSE(locked.persistent());
    EXPECT_NE(errorText().find("could not be opened (database is locked"), std::string::npos) << errorText();
    // A lock is no damage: moving the file would take the 12 away from the next start.
    EXPECT_FALSE(fs::exists(path + ".damaged"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(SqliteStore(path).getInt("ukupno_metaka"), 12);
}

TEST_F(StoreFile, TextsAndKeysKeepEveryByte) {
  // The length is given because a string made from the literal alone would end at the zero byte
  // and hold just "a".
  const std::string withNul("a\0b", 3);
  {
    SqliteStore s(path);
    // The byte 0xff occurs in no valid UTF-8 text, so the value comes back equal only if it is
    // stored and read without conversion, and by length rather than up to a zero byte.
    s.setString(withNul, withNul + "\n\xff");
  }
  SqliteStore again(path);
  EXPECT_EQ(again.getString(withNul), withNul + "\n\xff");
  EXPECT_EQ(Log::count(LogType::Error), 0u) << errorText();
}

// A save is a commit to the write-ahead log: a game killed after it has
// lost nothing, and the next start reads every value saved.
TEST_F(StoreFile, WhatWasSavedSurvivesTheGameBeingKilled) {
  // The saving runs in a child process because it has to die; the parent does the checking.
  pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    SqliteStore s(path);
    s.setInt("ukupno_metaka", 12);
    s.setString("PlayerName", "Ann");
    // The result reaches the parent as the signal the child dies of: SIGKILL after a good save,
    // SIGTERM after a failed one.
    bool saved = s.save();
    // This 13 is pending in memory when the process dies. SIGKILL lets no destructor run, so
    // nothing writes it on the way out and the parent reads 12.
    s.setInt("ukupno_metaka", 13);  // never saved
    ::kill(::getpid(), saved ? SIGKILL : SIGTERM);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(game, &status, 0), game);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save failed";
  // SQLite normally removes this file when the last connection closes; it is still there because
  // the child never closed its own.
  EXPECT_TRUE(fs::exists(path + "-wal")) << "the save went to the log";
  SqliteStore again(path);
  EXPECT_EQ(again.getInt("ukupno_metaka"), 12);
  EXPECT_EQ(again.getString("PlayerName"), "Ann");
  EXPECT_EQ(Log::count(LogType::Error), 0u) << errorText();
}

}  // namespace
