// A small HTTP server for the web tests: 127.0.0.1 on a port the system
// picks, one thread, plain sockets. Paths it does not know answer 404;
// a silent server accepts connections and never answers. It keeps every
// request's target (path and query) in the order they came.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The constructor opens the port and starts the thread, which takes one connection at a time, so a
// slow client delays the next. The test's thread and the server's share routes_ and requests_
// under m_. held_ needs no lock: only the server's thread touches it until the destructor has
// joined that thread.
class TestHttpServer {
 public:
  struct Reply {
    // Not explicit, so a bare status such as 404 can be given where a Reply is expected.
    Reply(int status_ = 200, std::string body_ = "", bool sendLength_ = true, std::string location_ = "")
        : status(status_), body(std::move(body_)), sendLength(sendLength_), location(std::move(location_)) {}
    int status;
    std::string body;
    bool sendLength;       // without it the body ends where the connection closes
    std::string location;  // a redirect's target
  };

  explicit TestHttpServer(bool silent = false) : silent_(silent) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads back the choice for url().
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      throw std::runtime_error("test server: cannot listen");
    }
    port_ = ntohs(a.sin_port);
    // Started last, once the socket it polls is listening.
    thread_ = std::thread([this] { run(); });
  }
  ~TestHttpServer() {
    // The thread sees the flag after its current poll or request. It must be joined before the
    // sockets are closed, because it still uses them.
    stop_ = true;
    thread_.join();
    for (int c : held_) ::close(c);
    ::close(fd_);
  }

  void serve(const std::string& path, Reply r) {
    std::lock_guard lock(m_);
    routes_[path] = std::move(r);
  }
  std::vector<std::string> requests() {
    std::lock_guard lock(m_);
    return requests_;
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void run() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit is what lets an idle server notice stop_.
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      if (silent_) {
        // Kept open, so the client waits for an answer instead of seeing the connection close.
        held_.push_back(c);
        continue;
      }
      answer(c, readTarget(c));
      ::close(c);
    }
  }

  std::string readTarget(int c) {
    std::string req;
    char buf[1024];
    // Reads up to the blank line after the headers. A close, an error, two seconds of silence or
    // 64 KiB also end it, and whatever has come is then used.
    while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) break;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    // "GET /path?query HTTP/1.1"
    size_t a = req.find(' '), b = req.find(' ', a + 1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, which gives "/a?x=1". A request
    // without two spaces gives an empty target, and that is recorded too.
    std::string target = a == std::string::npos || b == std::string::npos ? "" : req.substr(a + 1, b - a - 1);
    std::lock_guard lock(m_);
    requests_.push_back(target);
    return target;
  }

  void answer(int c, const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    Reply r{404, "no such page", true, ""};
    {
      std::lock_guard lock(m_);
      // The reply is copied under the lock, so a slow send does not hold up serve() or requests().
      if (auto it = routes_.find(path); it != routes_.end()) r = it->second;
    }
    std::string head =
        "HTTP/1.1 " + std::to_string(r.status) + (r.status == 200 ? " OK" : " Not OK") + "\r\n";
    if (r.sendLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    if (!r.location.empty()) head += "Location: " + r.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(c, head + r.body);
  }

  static void sendAll(int c, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
      // send may take only part of the bytes, so the loop goes on from done. Without MSG_NOSIGNAL
      // a client that has closed would raise SIGPIPE and end the test process.
      ssize_t n = ::send(c, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client gave up (a size cap, say)
      done += static_cast<size_t>(n);
    }
  }

  bool silent_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex m_;
  std::map<std::string, Reply> routes_;
  std::vector<std::string> requests_;
  std::vector<int> held_;
  std::thread thread_;
};
