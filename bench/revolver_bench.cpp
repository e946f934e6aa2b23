// Speed goals of the revolvers (see bench/README.md): one shot from the fire
// request to the count, and a full cylinder emptied by double-action pulls,
// in the full "main" scene with a double-action revolver of each set shown.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/trigerscript.h"
#include "revolver/simplified/guncontrol_vexa.h"
#include "revolver/simplified/trigerscript_vexa.h"

using namespace eng;

namespace {

// A double-action revolver of one set shown in the gun view.
template <class ControllerClass, class Trigger>
struct Revolver : bench::ShownWeapon {
  using Controller = ControllerClass;
  Controller* control = nullptr;
  Trigger* trigger = nullptr;
  explicit Revolver(const std::string& path) : ShownWeapon(path) {
    control = e.find("skripta")->GetComponent<Controller>();
    trigger = e.find("trigger")->GetComponent<Trigger>();
  }
  // The cylinder emptied, then six rounds in, one load request a chamber.
  void load() {
    Controller::emptytrig = true;
    frames(1);
    Controller::emptytrig = false;
    frames(40);
    for (int k = 0; k < 6; ++k) {
      Controller::metakplustrig = true;
      frames(1);
      Controller::metakplustrig = false;
      frames(2);
    }
  }
};

using Full = Revolver<guncontrol, trigerscript>;
using Simplified = Revolver<guncontrolVexa, trigerscriptVexa>;

template <class R>
void oneShot(benchmark::State& state, const char* path) {
  R r(path);
  long shots = 0;
  for (auto _ : state) {
    if (++shots % 64 == 0) {
      state.PauseTiming();  // let the clips and effects of the shots run their course
      r.frames(30);
      state.ResumeTiming();
    }
    R::Controller::bulletState(1) = revolver::kLive;
    R::Controller::metakid = 60;
    r.control->metakminus();
  }
}

template <class R>
void emptyACylinder(benchmark::State& state, const char* path) {
  R r(path);
  for (auto _ : state) {
    state.PauseTiming();
    r.load();
    state.ResumeTiming();
    for (int pull = 0; pull < 6; ++pull) {
      r.trigger->Pucaj();
      r.frames(20);
      r.trigger->OnTouchUp();
    }
    if (r.control->brojacmetkova != 0) state.SkipWithError("the cylinder was not emptied");
  }
}

void BM_OneShotOfTheRevolver(benchmark::State& state) {
  oneShot<Full>(state, "Weapons/Revolver/SafeWitness");
}
BENCHMARK(BM_OneShotOfTheRevolver)->Unit(benchmark::kMicrosecond);

void BM_EmptyASixRoundCylinderByDoubleActionPulls(benchmark::State& state) {
  emptyACylinder<Full>(state, "Weapons/Revolver/SafeWitness");
}
BENCHMARK(BM_EmptyASixRoundCylinderByDoubleActionPulls)->Unit(benchmark::kMillisecond);

void BM_OneShotOfTheSimplifiedRevolver(benchmark::State& state) {
  oneShot<Simplified>(state, "Weapons/Revolver/Revolver3");
}
BENCHMARK(BM_OneShotOfTheSimplifiedRevolver)->Unit(benchmark::kMicrosecond);

void BM_EmptyASixRoundCylinderOfTheSimplifiedSet(benchmark::State& state) {
  emptyACylinder<Simplified>(state, "Weapons/Revolver/Revolver3");
}
BENCHMARK(BM_EmptyASixRoundCylinderOfTheSimplifiedSet)->Unit(benchmark::kMillisecond);

}  // namespace
