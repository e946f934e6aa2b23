#include "engine/testing/driver.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace eng {

TestDriver::TestDriver(Content content, uint64_t seed) {
  auto host = std::make_unique<RecordingHost>();
  auto store = std::make_unique<MemoryStore>();
  host_ = host.get();
  store_ = store.get();
  Log::clear();
  engine_ = std::make_unique<Engine>(std::move(host), std::move(store), seed);
  dataDir_ = (std::filesystem::temp_directory_path() / ("armsim-test-" + std::to_string(::getpid()))).string();
  engine_->setDataDir(dataDir_);
  if (content) content(*engine_);
}

TestDriver::~TestDriver() {
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestDriver::seconds(double s) {
  int n = static_cast<int>(std::ceil(s / dt_ - 1e-9));
  frames(n);
}

Object& TestDriver::require(const std::string& name) {
  Object* o = engine_->find(name);
  if (!o) throw std::runtime_error("no active object named '" + name + "'");
  return *o;
}

size_t TestDriver::errors() const { return Log::count(LogType::Error) + Log::count(LogType::Exception); }

}  // namespace eng
