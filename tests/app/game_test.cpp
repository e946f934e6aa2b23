// The built program on the game itself: every example script runs to its
// end, and the first shot's screenshot shows something; without its window
// module a shot fails.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_kit.h"

#include "app/game.h"
#ifdef ARMSIM_WITH_CONTENT
#include "content/content.h"
#include "content/weapons/control_sets.h"
#include "content/weapons/weapons.h"
#include "engine/testing/driver.h"
#endif

namespace fs = std::filesystem;

namespace {

std::vector<std::string> examples() {
  std::vector<std::string> names;
  for (const auto& f : fs::directory_iterator(fs::path(ARMSIM_SOURCE_DIR) / "examples"))
    if (f.path().extension() == ".txt" && f.path().stem() != "first_shot")  // checked on its own below
      names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Whether the game's main scene has every one of these objects yet.
bool gameHas(std::initializer_list<const char*> names) {
#ifdef ARMSIM_WITH_CONTENT
  eng::TestDriver d(content::RegisterAll);
  d.load(content::kMainScene);
  for (const char* name : names) {
    bool found = false;
    d.engine().forEachObject([&](eng::Object& o) { found = found || o.name() == name; });
    if (!found) return false;
  }
  return true;
#else
  (void)names;
  return false;
#endif
}

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string shellQuoted(const std::string& s) { return "'" + s + "'"; }

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Examples : public ::testing::TestWithParam<std::string> {
 protected:
  fs::path dir = fs::temp_directory_path() / ("armsim-example-" + std::to_string(::getpid()));
  void SetUp() override {
#ifndef ARMSIM_WITH_CONTENT
    GTEST_SKIP() << "the game's scenes are not part of this build";
#endif
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The program as a newcomer runs it, in a folder of its own with a fresh
  // store, with the options the script's "# options: " line names.
  Outcome example(const std::string& name, std::string more = "") const {
    fs::path script = fs::path(ARMSIM_SOURCE_DIR) / "examples" / (name + ".txt");
    const std::string tag = "# options: ", text = slurp(script);
    if (text.rfind(tag, 0) == 0) more = text.substr(tag.size(), text.find('\n') - tag.size()) + " " + more;
    std::string command = "cd " + shellQuoted(dir.string()) + " && " + shellQuoted(ARMSIM_PROGRAM) +
                          " --script " + shellQuoted(script.string()) + " --data-dir data " + more +
                          " > out.txt 2> err.txt";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
  }
};

TEST_P(Examples, RunToTheirEnd) {
  Outcome r = example(GetParam());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Game, Examples, ::testing::ValuesIn(examples()),
                         [](const auto& p) { return p.param; });

using TheGame = Examples;

TEST_F(TheGame, FromTheLoaderToTheGunViewOfRowZeroAndOneShot) {
  if (!gameHas({"_init", "btn_Oruzje", "txt_bullets_num"}))
    GTEST_SKIP() << "the gun view and the carousel are not part of the game's main scene yet";
  Outcome r = example("first_shot");
  ASSERT_EQ(r.status, 0) << r.err;
  auto picture = kit::readPng((dir / "first_shot.png").string());
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(kit::oneColour(*picture));
}

TEST_F(TheGame, TheTemplateOptionShowsThatWeaponInTheGunView) {
#ifdef ARMSIM_WITH_CONTENT
  if (!gameHas({"_init", "btn_Oruzje", "txt_bullets_num"}))
    GTEST_SKIP() << "the gun view and the carousel are not part of the game's main scene yet";
  // The handgun's own template (row 0 shows it under another name), whose
  // parts the example works.
  std::string handgun = content::weapons::controlSetPath("hg");
  Outcome r = example("first_shot", "--template " + shellQuoted(handgun));
  ASSERT_EQ(r.status, 0) << r.err;
  std::string name = handgun.substr(handgun.rfind('/') + 1);
  // Right under the holder (which the shot may have tilted).
  const size_t holder = r.out.find("    MasterParent (0, 0, -3)");
  ASSERT_NE(holder, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\n      " + name + " (", holder), r.out.find('\n', holder)) << r.out;
#endif
}

// The built program opens its window module beside itself for the window
// and for screenshots; a copy of it without one still runs, and a shot
// fails with what is missing.
TEST(TheBuiltProgram, WithoutItsWindowModuleAShotFailsNamingTheModule) {
  const fs::path alone = fs::path(ARMSIM_PROGRAM).parent_path() / ("alone-" + std::to_string(::getpid()));
  fs::create_directories(alone);
  std::error_code ec;
  fs::create_hard_link(ARMSIM_PROGRAM, alone / "armsim", ec);
  if (ec) fs::copy_file(ARMSIM_PROGRAM, alone / "armsim");
  std::ofstream(alone / "shot.txt") << "frames 1\nshot picture.png\n";
  std::string command = "cd " + shellQuoted(alone.string()) +
                        " && ./armsim --script shot.txt --data-dir data > out.txt 2> err.txt";
  int raw = std::system(command.c_str());
  const std::string err = slurp(alone / "err.txt");
  const bool pictureWritten = fs::exists(alone / "picture.png");
  fs::remove_all(alone);
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1) << err;
  EXPECT_NE(err.find("shot: cannot open the window module " + (alone / "armsim_window.so").string() + ": "),
            std::string::npos)
      << err;
  EXPECT_FALSE(pictureWritten);
}

TEST(TheGameWiring, TheTemplateOptionPutsTheChosenWeaponInRowZero) {
#ifndef ARMSIM_WITH_CONTENT
  GTEST_SKIP() << "the game's scenes are not part of this build";
#else
  app::Game game = app::theGame();
  eng::TestDriver d(game.content);
  std::string why;
  ASSERT_TRUE(game.useTemplate(d.engine(), content::weapons::templatePath(4), why)) << why;
  d.load(content::kLoaderScene);
  eng::Object* gun = eng::Instantiate(content::weapons::templatePath(0));
  ASSERT_NE(gun, nullptr);
  std::string row4 = content::weapons::templatePath(4);
  EXPECT_EQ(gun->name(), row4.substr(row4.rfind('/') + 1) + "(Clone)");
  EXPECT_FALSE(game.useTemplate(d.engine(), "Weapons/none", why));
  EXPECT_EQ(why, "no template named 'Weapons/none' (the catalogue's weapons are named like " +
                     content::weapons::templatePath(0) + ")");
#endif
}

}  // namespace
