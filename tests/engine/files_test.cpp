/*
 * Runs the Files calls against the data folder of a fresh TestDriver in each test. Results are
 * checked twice: by what a call returns, and by what std::filesystem sees on disk or what the log
 * has counted. Names given to Files are relative to the data folder, while the fs::path checks
 * join that folder themselves. Log counts are exact, so Log::clear() has to stand right before the
 * calls whose entries are counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/testing/driver.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Names are sorted because directory_iterator promises no order. It does not descend, so
// "NativeAds/deep/empty.png" shows up only as "NativeAds".
std::vector<std::string> listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Files, FoldersAndFilesInTheDataFolderAreMadeReadReplacedAndDeleted) {
  TestDriver d;
  EXPECT_FALSE(Files::exists("UserIcon"));
  EXPECT_TRUE(Files::makeFolder("UserIcon"));
  // A folder that is already there counts as success.
  EXPECT_TRUE(Files::makeFolder("UserIcon"));
  EXPECT_TRUE(fs::is_directory(fs::path(d.engine().dataDir()) / "UserIcon"));

  EXPECT_TRUE(Files::write("Com1.png", std::string("first")));
  // The two contents differ in length, so bytes left over from the first or cut from the second
  // would show in the read.
  EXPECT_TRUE(Files::write("Com1.png", std::string("second, longer")));
  EXPECT_EQ(Files::read("Com1.png"),
            (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd', ',', ' ', 'l', 'o', 'n', 'g', 'e', 'r'}));
  EXPECT_TRUE(Files::write("NativeAds/deep/empty.png", std::string()));  // folders are made on the way
  // An empty file reads as a present value with no bytes, which is not the nullopt of a missing
  // one.
  EXPECT_EQ(Files::read("NativeAds/deep/empty.png"), std::vector<uint8_t>{});
  EXPECT_EQ(listing(d.engine().dataDir()),
            (std::vector<std::string>{"Com1.png", "NativeAds", "UserIcon"}));  // no temporaries left

  EXPECT_TRUE(Files::remove("Com1.png"));
  EXPECT_FALSE(Files::exists("Com1.png"));
  EXPECT_FALSE(Files::remove("Com1.png"));
  EXPECT_EQ(Files::read("Com1.png"), std::nullopt);
  // Removing or reading a name that is not there is an ordinary answer and logs no error.
  EXPECT_EQ(d.errors(), 0u);
}

TEST(Files, NamesThatLeaveTheDataFolderAreRefusedWithALoggedError) {
  TestDriver d;
  fs::path outside = fs::path(d.engine().dataDir()).parent_path() / "armsim-outside.txt";
  // An absolute name, two that climb out, one with a NUL inside, an empty one, one ending in a
  // slash and the folder itself. The NUL name needs its length of 3, or the string would end after
  // "a".
  for (std::string name : {std::string("/tmp/armsim-outside.txt"), std::string("../armsim-outside.txt"),
                           std::string("UserIcon/../../armsim-outside.txt"), std::string("a\0b", 3),
                           std::string(""), std::string("UserIcon/"), std::string(".")}) {
    Log::clear();
    EXPECT_FALSE(Files::write(name, std::string("x"))) << name;
    EXPECT_FALSE(Files::read(name)) << name;
    EXPECT_FALSE(Files::remove(name)) << name;
    // One error each for the write, the read and the remove.
    EXPECT_EQ(Log::count(LogType::Error), 3u) << name;
    EXPECT_TRUE(Log::contains("Files: refused name")) << name;
  }
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists("/tmp/armsim-outside.txt"));
  Log::clear();
  EXPECT_FALSE(Files::makeFolder("../armsim-outside"));
  // This name climbs out and comes straight back to the data folder, and is refused all the same:
  // climbing out counts, not where the name ends up.
  EXPECT_FALSE(Files::exists("../" + fs::path(d.engine().dataDir()).filename().string()));
  EXPECT_EQ(Log::count(LogType::Error), 2u);
}

TEST(Files, ANameResolvesToTheNormalFormOfTheDataFolderJoinedWithIt) {
  TestDriver d;
  const std::string own = d.engine().dataDir();
  for (std::string dir : {"/tmp/armsim-data", "/tmp/armsim-data/", "/tmp/./armsim-x/../armsim-data//",
                          "relative/data", "./relative", ".", "/"}) {
    d.engine().setDataDir(dir);
    // Joined with "/tmp/armsim-data", "a/./b" gives "/tmp/armsim-data/a/b", while "a/b/" and "x/."
    // keep a slash at the end.
    for (std::string name : {"UserIcon", "NativeAds/deep/a.png", "a/./b", "a//b", "a/b/", "./c", "x/."}) {
      EXPECT_EQ(Files::resolve(name), (fs::path(dir) / name).lexically_normal().string())
          << dir << " " << name;
    }
  }
  d.engine().setDataDir(own);
  EXPECT_EQ(d.errors(), 0u);
}

TEST(Files, AFailedWriteKeepsWhatWasThereAndLeavesNoTemporary) {
  TestDriver d;
  ASSERT_TRUE(Files::makeFolder("Com2.png"));  // a folder where the file should go
  Log::clear();
  EXPECT_FALSE(Files::write("Com2.png", std::string("picture")));
  EXPECT_EQ(Log::count(LogType::Error), 1u);
  EXPECT_TRUE(fs::is_directory(fs::path(d.engine().dataDir()) / "Com2.png"));
  EXPECT_FALSE(Files::remove("Com2.png"));  // only files are deleted
  // A temporary left by the failed write would appear beside the folder.
  EXPECT_EQ(listing(d.engine().dataDir()), std::vector<std::string>{"Com2.png"});
}

TEST(Files, ReadsTakeOnlyRegularFilesWithinTheCap) {
  TestDriver d;
  fs::path data(d.engine().dataDir());
  ASSERT_TRUE(Files::makeFolder("UserIcon"));
  // Opening a FIFO that has no writer blocks, so a read that did not check the file's kind first
  // would hang here.
  ASSERT_EQ(::mkfifo((data / "UserIcon/Player.png").c_str(), 0600), 0);
  // One byte over the cap and, below, exactly at it. The unnamed streams close at the end of their
  // statements, so both files are complete before they are read.
  std::ofstream(data / "big.png") << std::string(Files::kMaxReadBytes + 1, 'x');
  std::ofstream(data / "cap.png") << std::string(Files::kMaxReadBytes, 'x');
  Log::clear();
  EXPECT_EQ(Files::read("UserIcon/Player.png"), std::nullopt);
  EXPECT_TRUE(Log::contains("Player.png: not a regular file"));
  EXPECT_EQ(Files::read("UserIcon"), std::nullopt);
  EXPECT_EQ(Files::read("big.png"), std::nullopt);
  EXPECT_TRUE(Log::contains("big.png: over the size cap of 8388608 bytes"));
  EXPECT_EQ(Files::read("cap.png")->size(), Files::kMaxReadBytes);
  // One warning each for the FIFO, the folder and the file over the cap; the file at the cap adds
  // none.
  EXPECT_EQ(Log::count(LogType::Warning), 3u);
  EXPECT_EQ(Files::read("missing.png"), std::nullopt);  // simply not there
  EXPECT_EQ(Log::count(LogType::Warning), 3u);
}

}  // namespace
