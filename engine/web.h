// Web downloads: a text, bytes or a picture from an http:, https: or file:
// address. A file: address names a local path literally, whatever the
// number of slashes ("file:/p", "file:///p" and "file:////p" are all /p).
//
// Transfers run on a worker thread; their results are taken at the start
// of a frame, so done() only changes between frames. A file: address is
// read only when it names a regular file (never waited on: a FIFO or a
// device is refused), within the same size cap as a download. A routine waits with
//   auto r = E().need<Web>().getText(url);
//   co_await r;
//   if (r->ok()) use(r->text());
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/sprite.h"

namespace eng {

class WebWorker;

class WebRequest {
 public:
  WebRequest() = default;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  enum class Kind { Text, Bytes, Picture };

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  bool done() const { return done_; }
  // Done without an error.
  bool ok() const { return done_ && error_.empty(); }
  // Empty on success. A refused address, a failed transfer, the time-out,
  // a body over the size cap, an HTTP status outside 200-299 ("HTTP error
  // 404") and, for a picture, a body that does not decode.
  const std::string& error() const { return error_; }
  int status() const { return status_; }  // the HTTP status; 0 for files and when none came
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const;  // the body as UTF-8, a leading byte-order mark removed
  // The decoded picture of a successful picture request, else null.
  const std::shared_ptr<Texture>& picture() const { return picture_; }

 private:
  friend class Web;
  std::string url_;
  Kind kind_ = Kind::Text;
  bool done_ = false;
  std::string error_;
  int status_ = 0;
  std::vector<uint8_t> bytes_;
  std::shared_ptr<Texture> picture_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

// co_await request: the routine resumes at the first frame at which it is done.
struct WebWait {
  WebRequestPtr request;
  bool await_ready() const { return request->done(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const {}
};
inline WebWait operator co_await(WebRequestPtr request) { return WebWait{std::move(request)}; }

class Web : public Module {
 public:
  static constexpr double kDefaultTimeout = 15.0;                   // seconds for a whole transfer
  static constexpr size_t kDefaultMaxBytes = Files::kMaxReadBytes;  // 8 MiB

  Web();
  ~Web() override;

  WebRequestPtr getText(const std::string& url) { return get(url, WebRequest::Kind::Text); }
  WebRequestPtr getBytes(const std::string& url) { return get(url, WebRequest::Kind::Bytes); }
  // Pictures are PNG files of at most 4096 x 4096 pixels.
  WebRequestPtr getPicture(const std::string& url) { return get(url, WebRequest::Kind::Picture); }
  WebRequestPtr get(const std::string& url, WebRequest::Kind kind);

  // Both apply to requests made after the change.
  void setTimeout(double seconds) { timeout_ = seconds; }
  double timeout() const { return timeout_; }
  void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }
  size_t maxBytes() const { return maxBytes_; }

  // Nothing is in transfer (finished results may still wait for the next frame).
  bool idle() const;
  // Returns once nothing is in transfer: every request made so far has
  // finished, failed or timed out; the results arrive at the next frame.
  void waitUntilIdle() const;

  void frameBegin() override;

 private:
  double timeout_ = kDefaultTimeout;
  size_t maxBytes_ = kDefaultMaxBytes;
  uint64_t nextId_ = 1;
  std::unordered_map<uint64_t, WebRequestPtr> waiting_;
  std::unique_ptr<WebWorker> worker_;
};

}  // namespace eng
