// The layers include downwards only. Every source and header of the tree is
// read; an include against the order fails the test naming file and line.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game's layers, lowest first. The layers on one step are siblings:
// they include the steps below, never each other.
const std::vector<std::vector<std::string>> kSteps = {
    {"engine"},
    {"services"},
    {"shell"},
    {"weapon_kit"},
    {"mechanism", "weapon_sets", "revolver"},
    {"range", "minigames"},
    {"content"},
    {"app"},
};
// Beside the game, on the engine alone; of the layers only the program
// includes them. The test driver lives in engine/testing/.
const std::vector<std::string> kBeside = {"draw", "testing"};
// Folders of no layer: they may include any layer, and no layer them.
const std::vector<std::string> kFree = {"tests", "bench", "examples", "tools"};

bool in(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

int stepOf(const std::string& layer) {
  for (size_t i = 0; i < kSteps.size(); ++i)
    if (in(kSteps[i], layer)) return static_cast<int>(i);
  return -1;
}

// The layer or free folder of a path relative to the tree's root; "" for
// a file at the root and for what is not the game's (builds, hidden
// folders), "?" for a folder of no known layer.
std::string layerOf(const fs::path& relative) {
  auto part = relative.begin();
  if (part == relative.end() || std::next(part) == relative.end()) return "";
  std::string top = part->string();
  if (top == "engine" && std::next(part)->string() == "testing") return "testing";
  if (top.starts_with(".") || top.starts_with("build")) return "";
  if (stepOf(top) >= 0 || in(kBeside, top) || in(kFree, top)) return top;
  return "?";
}

bool mayInclude(const std::string& from, const std::string& to) {
  if (from == to || to == "engine") return true;
  if (in(kFree, to)) return false;
  if (in(kBeside, to)) return from == "app";
  if (in(kBeside, from)) return false;
  return stepOf(to) < stepOf(from);
}

// Where an include names a file of the tree: beside the including file, or
// from the root (the layers' include folder).
std::optional<fs::path> resolve(const fs::path& root, const fs::path& file, const std::string& name) {
  for (const fs::path& base : {file.parent_path(), root}) {
    fs::path p = (base / name).lexically_normal();
    if (fs::exists(p)) return p.lexically_relative(root);
  }
  return std::nullopt;
}

// Every include against the order below `root`, as "file:line: what".
std::vector<std::string> layerFaults(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<std::string> faults;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    fs::path relative = it->path().lexically_relative(root);
    if (it->is_directory()) {
      std::string layer = layerOf(relative / "x");
      if (layer.empty() || in(kFree, layer)) it.disable_recursion_pending();
      continue;
    }
    std::string ext = it->path().extension().string();
    if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::string from = layerOf(relative);
    if (from.empty() || in(kFree, from)) continue;
    if (from == "?") {
      faults.push_back(relative.string() + ":1: in a folder of no layer (add it to the order)");
      continue;
    }
    std::ifstream source(it->path());
    std::string line;
    for (int n = 1; std::getline(source, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      auto target = resolve(root, it->path(), m[1]);
      if (!target) continue;  // a system or library header
      std::string to = layerOf(*target);
      if (to.empty() || to == "?" || mayInclude(from, to)) continue;
      faults.push_back(relative.string() + ":" + std::to_string(n) + ": " + from + " includes " + to + " (" +
                       m[1].str() + ")");
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

TEST(Layers, EveryIncludeOfTheTreeGoesDownwards) {
  std::vector<std::string> faults = layerFaults(ARMSIM_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// A small tree with the mistakes the check is there for, and includes that
// are allowed.
TEST(Layers, TheCheckNamesFileAndLineOfEachIncludeAgainstTheOrder) {
  fs::path root = fs::temp_directory_path() / ("armsim-layers-" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  };
  write("engine/engine.h", "#include <vector>\n");
  write("engine/testing/driver.h", "#include \"engine/engine.h\"\n");
  write("services/ads.h", "#include \"engine/engine.h\"\n\n#include \"shell/menu.h\"\n");
  write("shell/menu.h", "#include \"services/ads.h\"\n#include \"engine/testing/driver.h\"\n");
  write("mechanism/trigger.h", "#include \"shell/menu.h\"\n#include \"weapon_sets/as.h\"\n");
  write("weapon_sets/as.h", "#include \"trigger.h\"\n#include \"../mechanism/trigger.h\"\n");
  write("draw/canvas.h", "#include \"engine/engine.h\"\n#include \"shell/menu.h\"\n");
  write("app/main.cpp",
        "#include \"draw/canvas.h\"\n#include \"engine/testing/driver.h\"\n#include \"weapon_sets/as.h\"\n");
  write("tests/shell/menu_test.cpp", "#include \"app/main.cpp\"\n");
  write("content/scene.cpp", "#include \"app/main.cpp\"\n#include \"tests/shell/menu_test.cpp\"\n");
  write("props/thing.h", "#include \"engine/engine.h\"\n");

  EXPECT_EQ(layerFaults(root),
            (std::vector<std::string>{
                "content/scene.cpp:1: content includes app (app/main.cpp)",
                "content/scene.cpp:2: content includes tests (tests/shell/menu_test.cpp)",
                "draw/canvas.h:2: draw includes shell (shell/menu.h)",
                "mechanism/trigger.h:2: mechanism includes weapon_sets (weapon_sets/as.h)",
                "props/thing.h:1: in a folder of no layer (add it to the order)",
                "services/ads.h:3: services includes shell (shell/menu.h)",
                "shell/menu.h:2: shell includes testing (engine/testing/driver.h)",
                "weapon_sets/as.h:2: weapon_sets includes mechanism (../mechanism/trigger.h)",
            }));
  fs::remove_all(root);
}

}  // namespace
