#include "mechanism/swipe_horiz.h"

void swipeHoriz::Start() {
  locked = !lockFree;
  auto_ = lockFree;
  fAutob = lockFree;
  prstDole = false;
  done = false;
  OnClick = false;
}

// A lever left while a finger is on it must not keep the next trigger from firing.
void swipeHoriz::OnDisable() { prstDole = false; }
void swipeHoriz::OnDestroy() { prstDole = false; }
