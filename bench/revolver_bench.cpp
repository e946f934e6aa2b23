// Speed goals of the revolvers (see bench/README.md): one shot from the fire
// request to the count, and a full cylinder emptied by double-action pulls,
// in the full "main" scene with the double-action revolver shown.
#include <benchmark/benchmark.h>

#include "bench/shown_weapon.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/trigerscript.h"

using namespace eng;

namespace {

using bench::kFrame;

// The double-action revolver shown in the gun view.
struct Revolver : bench::ShownWeapon {
  guncontrol* control = nullptr;
  trigerscript* trigger = nullptr;
  Revolver() : ShownWeapon("Weapons/Revolver/SafeWitness") {
    control = e.find(guncontrol::kObject)->GetComponent<guncontrol>();
    trigger = e.find(trigerscript::kObject)->GetComponent<trigerscript>();
  }
  // The cylinder emptied, then six rounds in, one load request a chamber.
  void load() {
    guncontrol::emptytrig = true;
    e.step(kFrame);
    guncontrol::emptytrig = false;
    for (int f = 0; f < 40; ++f) e.step(kFrame);
    for (int k = 0; k < 6; ++k) {
      guncontrol::metakplustrig = true;
      e.step(kFrame);
      guncontrol::metakplustrig = false;
      e.step(kFrame);
      e.step(kFrame);
    }
  }
};

void BM_OneShotOfTheRevolver(benchmark::State& state) {
  Revolver r;
  long shots = 0;
  for (auto _ : state) {
    if (++shots % 64 == 0) {
      state.PauseTiming();  // let the clips and effects of the shots run their course
      for (int f = 0; f < 30; ++f) r.e.step(kFrame);
      state.ResumeTiming();
    }
    guncontrol::bulletState(1) = revolver::kLive;
    guncontrol::metakid = 60;
    guncontrol::metakminustrig = true;
    r.control->metakminus();
  }
}
BENCHMARK(BM_OneShotOfTheRevolver)->Unit(benchmark::kMicrosecond);

void BM_EmptyASixRoundCylinderByDoubleActionPulls(benchmark::State& state) {
  Revolver r;
  for (auto _ : state) {
    state.PauseTiming();
    r.load();
    state.ResumeTiming();
    for (int pull = 0; pull < 6; ++pull) {
      r.trigger->Pucaj();
      for (int f = 0; f < 20; ++f) r.e.step(kFrame);
      r.trigger->OnTouchUp();
    }
    if (r.control->brojacmetkova != 0) state.SkipWithError("the cylinder was not emptied");
  }
}
BENCHMARK(BM_EmptyASixRoundCylinderByDoubleActionPulls)->Unit(benchmark::kMillisecond);

}  // namespace
