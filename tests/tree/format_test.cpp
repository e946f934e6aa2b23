// Every source and header of the tree is laid out as `.clang-format` says
// (`make format` applies it), by the clang-format of Debian 12.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a shell command prints on both its outputs.
std::string output(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return "cannot run " + command;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

std::vector<std::string> sourcesOfTheTree(const fs::path& root) {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(it->path().string());
  }
  return files;
}

TEST(Format, EverySourceOfTheTreeIsLaidOutByTheCommittedStyle) {
  const std::string tool = ARMSIM_CLANG_FORMAT;
  ASSERT_NE(output("'" + tool + "' --version").find("version 14."), std::string::npos)
      << tool << " is not clang-format 14 (tools/deps.sh installs it)";

  std::vector<std::string> files = sourcesOfTheTree(ARMSIM_SOURCE_DIR);
  ASSERT_GT(files.size(), 100u);
  std::string faults;
  for (size_t first = 0; first < files.size(); first += 100) {
    std::string command = "'" + tool + "' --style=file --dry-run --Werror";
    for (size_t i = first; i < std::min(files.size(), first + 100); ++i) command += " '" + files[i] + "'";
    faults += output(command);
  }
  // The tool names file, line and column of each place, then shows it.
  std::string named;
  std::istringstream lines(faults);
  for (std::string line; std::getline(lines, line);)
    if (line.find(": error: ") != std::string::npos) named += line + "\n";
  EXPECT_TRUE(faults.empty()) << (named.empty() ? faults : named) << "run `make format`";
}

}  // namespace
