// A component that writes down every step it gets, for the engine's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "journal.h"

namespace probe {

using testlog::journal;
using testlog::take;

// Labels and steps go to the journal that tests compare whole, while calls made by name land in
// counters and last-value fields.
class Probe : public eng::Component {
  ENG_COMPONENT(Probe)
 public:
  explicit Probe(std::string label_ = "p") : label(std::move(label_)) {}
  std::string label;
  int updates = 0;
  int pings = 0;
  int lastInt = 0;
  std::string lastText;

  void Awake() override { note("awake"); }
  void OnEnable() override { note("enable"); }
  void Start() override { note("start"); }
  // Updates are counted, not noted, so the number of frames run doesn't change the journal.
  void Update() override { ++updates; }
  void OnDisable() override { note("disable"); }
  void OnDestroy() override { note("destroy"); }

  void Ping() { ++pings; }
  void TakeInt(int v) { lastInt = v; }
  void TakeText(std::string t) { lastText = std::move(t); }
  void Fail() { throw std::runtime_error("probe failure"); }

  static eng::OpTable MakeOps() {
    return {{"Ping", &Probe::Ping},
            {"TakeInt", &Probe::TakeInt},
            {"TakeText", &Probe::TakeText},
            {"Fail", &Probe::Fail}};
  }

 private:
  // The journal is shared, so the label tells probes apart: label "7" with step "destroy" reads
  // "7:destroy".
  void note(const char* step) { journal().push_back(label + ":" + step); }
};

}  // namespace probe
