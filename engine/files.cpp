/*
 * Turns names relative to the data folder into full paths and does the file work on them. Calls
 * that take a name pass it through inside() first and go to the disk only with the path it gives
 * back. write() fills a temporary file and renames it over the target, while read() hands its path
 * to readLocal(), which also serves callers that already have a full path. Failures come back as
 * false or nullopt.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/engine.h"

namespace eng::Files {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> refuse(std::string_view name, const char* why) {
  std::string shown;
  // A NUL is shown as the two characters \0, so the log line shows where it stood in the name.
  for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Log::error("Files: refused name '" + shown + "': " + why);
  return std::nullopt;
}

// A name of plain parts: no empty, "." or ".." part, no trailing "/".
bool plainParts(std::string_view name) {
  if (name.empty()) return false;
  size_t start = 0;
  for (;;) {
    size_t end = name.find('/', start);
    // For the last part end is npos and the count runs to the end of the name. "a//b" gives an
    // empty middle part and "a/" an empty last one, so both fail the test below.
    std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// The data folder in its lexically normal form, worked out again only when
// the folder changes.
const std::string& normalDataDir() {
  // The result is a reference to this static, which changes with the data folder: copy it to keep
  // it. An empty normal form counts as not yet worked out.
  static std::string dir, normal;
  if (normal.empty() || dir != E().dataDir()) {
    dir = E().dataDir();
    normal = fs::path(dir).lexically_normal().string();
  }
  return normal;
}

// Lexically inside the data folder: the name is a relative path without
// ".." parts, so nothing but links placed inside the folder leads out.
std::optional<std::string> inside(std::string_view name, bool fileNeeded) {
  if (name.find('\0') != std::string_view::npos) return refuse(name, "contains a NUL byte");
  if (!name.empty() && name.front() == '/') return refuse(name, "absolute path");
  // Plain parts under a folder need no normalising: the folder's normal form
  // and the name joined give what the whole path's normal form would.
  if (plainParts(name)) {
    const std::string& dir = normalDataDir();
    // An empty folder would turn "a" into the absolute "/a", and "." would give "./a" where the
    // normal form is "a". Both take the general path below.
    if (!dir.empty() && dir != ".")
      return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
  }
  fs::path rel(name);
  // Tested before normalising, which would fold "a/../b" into "b" and hide the "..". Such a name
  // is refused even though it would end up inside.
  for (const fs::path& part : rel) {
    if (part == "..") return refuse(name, "leaves the data folder");
  }
  fs::path full = fs::path(E().dataDir()) / rel;
  // "a/" has an empty filename and "a/." has ".": both mean a folder.
  if (fileNeeded && (name.empty() || full.filename().empty() || full.filename() == ".")) {
    return refuse(name, "names no file");
  }
  return full.lexically_normal().string();
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before any byte was written; the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, so the loop cannot spin without progress.
    if (n <= 0) return false;
    // A write may take fewer bytes than asked; the next round goes on from there.
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> resolve(std::string_view name) {
  auto p = inside(name, false);
  return p;
}

bool makeFolder(std::string_view name) {
  auto p = inside(name, false);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  // The result of create_directories is not used, because it is false for a folder that already
  // existed. What counts is that a folder is there now.
  if (ec || !fs::is_directory(*p)) {
    Log::error("Files: cannot make folder " + *p + ": " + (ec ? ec.message() : "a file is in the way"));
    return false;
  }
  return true;
}

bool exists(std::string_view name) {
  auto p = inside(name, false);
  struct stat st {};
  return p && ::stat(p->c_str(), &st) == 0;
}

bool write(std::string_view name, std::span<const uint8_t> bytes) {
  auto p = inside(name, true);
  if (!p) return false;
  std::error_code ec;
  // An error here is not looked at: without the folder the open below fails and logs the reason.
  fs::create_directories(fs::path(*p).parent_path(), ec);
  static std::atomic<unsigned> counter{0};
  // The temporary name starts with the target's full path, so both lie in one folder and the
  // rename stays on one file system. Process id and counter keep writers apart: process 42 writing
  // "a.txt" uses "a.txt.tmp-42-0", then "a.txt.tmp-42-1".
  fs::path tmp = *p;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("Files: cannot write " + *p + ": " + std::strerror(errno));
    return false;
  }
  // The bytes are flushed before the rename, so the target's name is not given to contents still
  // waiting to reach the disk.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken before close, which may change errno.
  std::string why = ok ? "" : std::strerror(errno);
  // A failed close counts as a failed write, but it does not replace an earlier reason.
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
    Log::error("Files: cannot write " + *p + ": " + why);
    fs::remove(tmp, ec);
  }
  return ok;
}

bool write(std::string_view name, std::string_view text) {
  return write(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> read(std::string_view name) {
  auto p = inside(name, true);
  struct stat st {};
  // A missing file gives nothing without a log line from here; only a failure in readLocal is
  // logged below.
  if (!p || ::stat(p->c_str(), &st) != 0) return std::nullopt;
  std::string why;
  auto bytes = readLocal(*p, kMaxReadBytes, why);
  if (!bytes) Log::warning("Files: cannot read " + *p + ": " + why);
  return bytes;
}

namespace {
// Shared by readLocal, which begins its reason with it, and overCap, which looks for it at the
// start.
const char* const kOverCap = "over the size cap of ";
}

bool overCap(const std::string& why) { return why.starts_with(kOverCap); }

std::optional<std::vector<uint8_t>> readLocal(const std::string& path, size_t maxBytes, std::string& why) {
  auto refused = [&](std::string reason) {
    why = std::move(reason);
    return std::nullopt;
  };
  auto tooLong = [&] { return refused(kOverCap + std::to_string(maxBytes) + " bytes"); };
  // Looked at before it is opened, so that no FIFO or device is ever opened;
  // and again once open, in case it was swapped meanwhile.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return refused(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refused("not a regular file");
  // O_NONBLOCK keeps the open from waiting if a FIFO has taken the file's place since the stat,
  // and O_NOCTTY keeps a terminal from becoming the controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return refused(std::strerror(errno));
  // Closes the descriptor on each return below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return refused(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refused("not a regular file");
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) return tooLong();
  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
  size_t got = 0;
  for (;;) {
    // A full buffer needs room for one more read, since only a read of 0 bytes shows the end. With
    // maxBytes 10000 and a 9000-byte file it grows to min(13096, 10001) = 10001. The one byte
    // beyond the cap tells a file of exactly 10000 bytes, which passes, from a longer one.
    if (got == bytes.size()) {
      if (bytes.size() > maxBytes) return tooLong();  // it grew while being read
      bytes.resize(std::min(bytes.size() + 4096, maxBytes + 1));
    }
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused(std::strerror(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Cuts off the room that was added but not filled, or the rest if the file shrank.
  bytes.resize(got);
  return bytes;
}

bool remove(std::string_view name) {
  auto p = inside(name, true);
  if (!p) return false;
  std::error_code ec;
  // Checked first because fs::remove would also delete an empty folder.
  if (fs::is_directory(*p, ec)) {
    Log::error("Files: " + *p + " is a folder, not a file");
    return false;
  }
  return fs::remove(*p, ec);
}

}  // namespace eng::Files
