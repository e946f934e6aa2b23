#include "engine/web.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/curl_library.h"
#include "engine/files.h"
#include "engine/png_codec.h"

namespace eng {

namespace {

struct Target {
  std::string curlUrl;    // an http(s) address, as it is
  std::string localPath;  // or the path of a file: address
  std::string error;
};

// http(s) addresses go to curl as they are; a file: address names its path
// literally after its slashes, and is read here (never by curl, which would
// wait on a FIFO for ever).
Target prepare(const std::string& url) {
  for (char c : url) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {"", "", "bad address: control character"};
  }
  size_t colon = url.find(':');
  std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "http" || scheme == "https") return {url, "", ""};
  if (scheme != "file") return {"", "", "unsupported address (only http, https and file are read): " + url};
  size_t start = url.find_first_not_of('/', colon + 1);
  if (start == std::string::npos) return {"", "", "file address without a path: " + url};
  return {"", "/" + url.substr(start), ""};
}

std::string seconds(double s) {
  std::ostringstream o;
  o << s;
  return o.str();
}

}  // namespace

// One transfer, owned by the worker while it runs.
struct WebJob {
  uint64_t id = 0;
  WebRequest::Kind kind = WebRequest::Kind::Text;
  Target target;
  double timeout = Web::kDefaultTimeout;
  size_t cap = Web::kDefaultMaxBytes;
  bool overCap = false;
  char curlError[CURL_ERROR_SIZE] = {};
  // results
  std::vector<uint8_t> body;
  std::string error;
  int status = 0;
  std::shared_ptr<Texture> picture;
};

// A thread that runs every transfer at once on one curl multi handle, made
// with the first http(s) transfer; until then it waits for local files.
class WebWorker {
 public:
  WebWorker() : thread_([this] { run(); }) {}
  ~WebWorker() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
      if (multi_) curl_->multi_wakeup(multi_);
    }
    wake_.notify_all();
    thread_.join();
    if (multi_) curl_->multi_cleanup(multi_);
  }

  // The multi handle for transfers over the network, made at the first; false
  // when it cannot be.
  bool useNetwork(const CurlLibrary& curl) {
    std::lock_guard lock(m_);
    if (!multi_) {
      multi_ = curl.multi_init();
      curl_ = &curl;
    }
    return multi_ != nullptr;
  }
  void submit(std::unique_ptr<WebJob> job) {
    {
      std::lock_guard lock(m_);
      ++inTransfer_;
      incoming_.push_back(std::move(job));
      if (multi_) curl_->multi_wakeup(multi_);
    }
    wake_.notify_one();
  }
  // A job that needs no transfer: its result waits for the next frame like any other.
  void finishNow(std::unique_ptr<WebJob> job) {
    std::lock_guard lock(m_);
    finished_.push_back(std::move(job));
  }
  std::vector<std::unique_ptr<WebJob>> takeFinished() {
    std::lock_guard lock(m_);
    return std::exchange(finished_, {});
  }
  bool idle() {
    std::lock_guard lock(m_);
    return inTransfer_ == 0;
  }
  void waitUntilIdle() {
    std::unique_lock lock(m_);
    settled_.wait(lock, [this] { return inTransfer_ == 0; });
  }

 private:
  static size_t onData(char* data, size_t size, size_t n, void* user) {
    WebJob& j = *static_cast<WebJob*>(user);
    size_t len = size * n;
    if (j.body.size() + len > j.cap) {
      j.overCap = true;
      return 0;  // ends the transfer with a write error
    }
    j.body.insert(j.body.end(), data, data + len);
    return len;
  }

  CURL* begin(WebJob& j) {
    const CurlLibrary& c = *curl_;
    CURL* e = c.easy_init();
    if (!e) return nullptr;
    auto curl_easy_setopt = c.easy_setopt;
    curl_easy_setopt(e, CURLOPT_URL, j.target.curlUrl.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // never from the web into a local file
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);  // a name still being looked up never holds up the exit
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(j.timeout * 1000.0)));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(j.cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebWorker::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &j);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, j.curlError);
    return e;
  }

  void complete(WebJob& j, CURL* e, CURLcode code) {
    if (code == CURLE_OK) {
      long status = 0;
      curl_->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
      j.status = static_cast<int>(status);
      if (status < 200 || status > 299) j.error = "HTTP error " + std::to_string(status);
    } else {
      j.body.clear();
      if (j.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        j.error = "body over the size cap of " + std::to_string(j.cap) + " bytes";
      } else if (code == CURLE_OPERATION_TIMEDOUT) {
        j.error = "timed out after " + seconds(j.timeout) + " s";
      } else {
        j.error = curl_->easy_strerror(code);
        if (j.curlError[0]) j.error += std::string(": ") + j.curlError;
      }
    }
    decode(j);
  }

  // A file: address, read at once: only a regular file, within the size cap.
  static void readLocal(WebJob& j) {
    std::string why;
    if (auto bytes = Files::readLocal(j.target.localPath, j.cap, why))
      j.body = std::move(*bytes);
    else
      j.error = Files::overCap(why) ? "body " + why : "cannot read " + j.target.localPath + ": " + why;
    decode(j);
  }

  static void decode(WebJob& j) {
    if (j.error.empty() && j.kind == WebRequest::Kind::Picture) {
      PngLimits limits;
      limits.maxBytes = j.cap;
      std::string why;
      j.picture = decodePng(j.body, &why, limits);
      if (!j.picture) j.error = "not a picture: " + why;
    }
  }

  void run() {
    std::map<CURL*, std::unique_ptr<WebJob>> active;
    CURLM* multi = nullptr;  // set before the first http(s) job comes in
    for (;;) {
      std::vector<std::unique_ptr<WebJob>> fresh;
      {
        std::unique_lock lock(m_);
        if (!multi_) wake_.wait(lock, [this] { return stop_ || !incoming_.empty(); });
        if (stop_) break;
        fresh.swap(incoming_);
        multi = multi_;
      }
      for (auto& j : fresh) {
        if (!j->target.localPath.empty()) {
          readLocal(*j);
          done(std::move(j));
          continue;
        }
        CURL* e = begin(*j);
        if (!e) {
          j->error = "cannot start a transfer";
          done(std::move(j));
          continue;
        }
        curl_->multi_add_handle(multi, e);
        active[e] = std::move(j);
      }
      if (!multi) continue;
      int running = 0;
      curl_->multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active.find(msg->easy_handle);
        if (it == active.end()) continue;
        CURLcode code = msg->data.result;
        complete(*it->second, it->first, code);
        curl_->multi_remove_handle(multi, it->first);
        curl_->easy_cleanup(it->first);
        done(std::move(it->second));
        active.erase(it);
      }
      curl_->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [e, j] : active) {
      curl_->multi_remove_handle(multi, e);
      curl_->easy_cleanup(e);
    }
  }

  void done(std::unique_ptr<WebJob> j) {
    {
      std::lock_guard lock(m_);
      --inTransfer_;
      finished_.push_back(std::move(j));
    }
    settled_.notify_all();
  }

  const CurlLibrary* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::mutex m_;
  std::condition_variable wake_;     // a job came in, or the worker is to stop (before multi_)
  std::condition_variable settled_;  // a transfer finished
  bool stop_ = false;
  size_t inTransfer_ = 0;
  std::vector<std::unique_ptr<WebJob>> incoming_;
  std::vector<std::unique_ptr<WebJob>> finished_;
  std::thread thread_;  // last: it starts once the rest is ready
};

std::string WebRequest::text() const {
  size_t skip = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

void WebWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  detail::waitUntil(detail::ctlOf(h), [r = request] { return r->done(); });
}

Web::Web() : worker_(std::make_unique<WebWorker>()) {}

Web::~Web() = default;

WebRequestPtr Web::get(const std::string& url, WebRequest::Kind kind) {
  auto r = std::make_shared<WebRequest>();
  r->url_ = url;
  r->kind_ = kind;
  auto job = std::make_unique<WebJob>();
  job->id = nextId_++;
  job->kind = kind;
  job->target = prepare(url);
  job->timeout = timeout_;
  job->cap = maxBytes_;
  waiting_[job->id] = r;
  if (job->target.error.empty() && !job->target.curlUrl.empty()) {
    const CurlLibrary* curl = curlLibrary(job->target.error);
    if (curl && !worker_->useNetwork(*curl)) job->target.error = "cannot start a transfer";
  }
  if (!job->target.error.empty()) {
    job->error = job->target.error;
    worker_->finishNow(std::move(job));
  } else {
    worker_->submit(std::move(job));
  }
  return r;
}

bool Web::idle() const { return worker_->idle(); }

void Web::waitUntilIdle() const { worker_->waitUntilIdle(); }

void Web::frameBegin() {
  for (auto& j : worker_->takeFinished()) {
    auto it = waiting_.find(j->id);
    if (it == waiting_.end()) continue;
    WebRequest& r = *it->second;
    r.error_ = std::move(j->error);
    r.status_ = j->status;
    r.bytes_ = std::move(j->body);
    r.picture_ = std::move(j->picture);
    r.done_ = true;
    waiting_.erase(it);
  }
}

}  // namespace eng
