#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"

namespace eng::Files {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> refuse(std::string_view name, const char* why) {
  std::string shown;
  for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Log::error("Files: refused name '" + shown + "': " + why);
  return std::nullopt;
}

// Lexically inside the data folder: the name is a relative path without
// ".." parts, so nothing but links placed inside the folder leads out.
std::optional<fs::path> inside(std::string_view name, bool fileNeeded) {
  if (name.find('\0') != std::string_view::npos) return refuse(name, "contains a NUL byte");
  if (!name.empty() && name.front() == '/') return refuse(name, "absolute path");
  fs::path rel(name);
  for (const fs::path& part : rel) {
    if (part == "..") return refuse(name, "leaves the data folder");
  }
  fs::path full = fs::path(E().dataDir()) / rel;
  if (fileNeeded && (name.empty() || full.filename().empty() || full.filename() == ".")) {
    return refuse(name, "names no file");
  }
  return full.lexically_normal();
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> resolve(std::string_view name) {
  auto p = inside(name, false);
  return p ? std::optional<std::string>(p->string()) : std::nullopt;
}

bool makeFolder(std::string_view name) {
  auto p = inside(name, false);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  if (ec || !fs::is_directory(*p)) {
    Log::error("Files: cannot make folder " + p->string() + ": " +
               (ec ? ec.message() : "a file is in the way"));
    return false;
  }
  return true;
}

bool exists(std::string_view name) {
  auto p = inside(name, false);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

bool write(std::string_view name, std::span<const uint8_t> bytes) {
  auto p = inside(name, true);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(p->parent_path(), ec);
  static std::atomic<unsigned> counter{0};
  fs::path tmp = *p;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("Files: cannot write " + p->string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  std::string why = ok ? "" : std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok) {
    fs::rename(tmp, *p, ec);
    ok = !ec;
    why = ec.message();
  }
  if (!ok) {
    Log::error("Files: cannot write " + p->string() + ": " + why);
    fs::remove(tmp, ec);
  }
  return ok;
}

bool write(std::string_view name, std::string_view text) {
  return write(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> read(std::string_view name) {
  auto p = inside(name, true);
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool remove(std::string_view name) {
  auto p = inside(name, true);
  if (!p) return false;
  std::error_code ec;
  if (fs::is_directory(*p, ec)) {
    Log::error("Files: " + p->string() + " is a folder, not a file");
    return false;
  }
  return fs::remove(*p, ec);
}

}  // namespace eng::Files
