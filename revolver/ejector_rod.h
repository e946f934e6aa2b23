// What the ejector rods of both revolver sets share: the press and release
// of the rod (and tool button 2's "ReloadBack" and "ReloadFwd"), and the
// drops heard as the rounds and cases fall, one every 0.15 s, for as long
// as the count of them (read again before each wait) is not yet reached:
// setting the count back to 0 ends the drops still to come.
//
// Each rod derives from EjectorRod<itself> and gives `void PrazniAnim()`,
// the ejection a press starts.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace revolver {

template <class Self>
class EjectorRod : public eng::Component {
 public:
  static inline bool prstDole = false;  // a finger or tool button 2 is on the rod

  void OnTouchDown() { ReloadBack(); }
  void ReloadBack() {
    prstDole = true;
    static_cast<Self&>(*this).press();
  }
  void OnTouchUp() { ReloadFwd(); }
  void ReloadFwd() { prstDole = false; }

 protected:
  static constexpr double kBetweenDrops = 0.15;

  // Adds `more` to the count, waits `first`, then drops while fewer than the
  // count have been heard.
  eng::Routine drops(int& count, int more, double first, std::function<void()> drop) {
    count += more;
    co_await eng::Seconds(first);
    for (int played = 0; played < count; ++played) {
      co_await eng::Seconds(kBetweenDrops);
      drop();
    }
  }
};

}  // namespace revolver
