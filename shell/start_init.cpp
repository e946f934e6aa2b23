#include "shell/start_init.h"

void start_init::Awake() { Instance = this; }

void start_init::showFlashMarks(bool on) {
  for (auto* mark : {check1.get(), check2.get()})
    if (mark) mark->SetActive(on);
}
