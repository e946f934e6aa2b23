// Network reachability and opening web addresses: questions for the host
// side. The game asks the Network module; a test installs a FakeNetwork,
// the desktop build answers from settings and opens addresses with
// xdg-open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace eng {

enum class Reachability { None, MobileData, LocalNetwork };

class NetworkHost {
 public:
  virtual ~NetworkHost() = default;
  virtual Reachability reachability() = 0;
  // True when the address was handed on to be opened.
  virtual bool openUrl(const std::string& url) = 0;
};

// Tests: a set reachability, and every address opened, in order.
class FakeNetwork : public NetworkHost {
 public:
  Reachability reachability() override { return reach_; }
  bool openUrl(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
  void setReachability(Reachability r) { reach_ = r; }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  Reachability reach_ = Reachability::LocalNetwork;
  std::vector<std::string> opened_;
};

// The desktop: reachability is a setting; addresses open in the desktop's
// browser through xdg-open, started directly (no shell) with the address
// as its one argument. Only http:, https: and store (market:) addresses
// are opened. A store address opens the store's web page of the app: the
// setting ARMSIM_STORE_PAGE (an http(s) address to which the package name
// is appended); without it store addresses are not opened.
class DesktopNetwork : public NetworkHost {
 public:
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  static const std::string& storeDetailsPage();
  static void setStoreDetailsPage(std::string page);

  explicit DesktopNetwork(Launcher launch = {});
  Reachability reachability() override { return reach_; }
  bool openUrl(const std::string& url) override;  // refusals are logged
  void setReachability(Reachability r) { reach_ = r; }

  // The web address that opens for url, or nothing when it is refused.
  static std::optional<std::string> browserAddress(std::string_view url);

 private:
  Reachability reach_ = Reachability::LocalNetwork;
  Launcher launch_;
};

// Starts a program without a shell and without waiting for it; false (and
// a logged error) when it cannot be started.
bool spawnDetached(const std::vector<std::string>& argv);

class Network : public Module {
 public:
  Network() : host_(std::make_unique<DesktopNetwork>()) {}
  template <class H, class... A>
  H& use(A&&... args) {
    auto h = std::make_unique<H>(std::forward<A>(args)...);
    H& raw = *h;
    host_ = std::move(h);
    return raw;
  }
  NetworkHost& host() { return *host_; }
  Reachability reachability() { return host_->reachability(); }
  bool openUrl(const std::string& url) { return host_->openUrl(url); }

 private:
  std::unique_ptr<NetworkHost> host_;
};

}  // namespace eng
