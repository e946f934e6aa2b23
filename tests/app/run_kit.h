// Runs the program as a player would, in this process, on the fixture game:
// arguments in, exit status and printed text out. Scripts and data go to a
// folder of this test's own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "engine/log.h"
#include "engine/png_codec.h"
#include "fixture.h"

namespace kit {

struct Result {
  int status = -1;
  std::string out, err;
};

class ProgramTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("armsim-app-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  // The program with these arguments, its data in the test's folder; its
  // log starts empty, as in a process of its own.
  Result run(std::vector<std::string> args) const {
    args.insert(args.end(), {"--data-dir", path("data")});
    eng::Log::clear();
    std::ostringstream out, err;
    Result r;
    r.status = app::run(args, fixture::game(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  Result script(const std::string& text, std::vector<std::string> more = {}) const {
    std::vector<std::string> args{"--script", write("script.txt", text)};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
};

// The picture in a PNG file, or null.
inline std::shared_ptr<eng::Texture> readPng(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return eng::decodePng(bytes);
}

inline bool oneColour(const eng::Texture& t) {
  for (size_t i = 4; i < t.rgba.size(); i += 4)
    if (!std::equal(t.rgba.begin(), t.rgba.begin() + 4, t.rgba.begin() + static_cast<long>(i))) return false;
  return true;
}

}  // namespace kit
