/*
 * Holds timed hints that destroy their own object, a forwarder that passes an operation on to the
 * object "clip", and a detector that logs swipes.
 */
#include "shell/hints.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/input.h"

// ---- shakeAnimScr ----

void shakeAnimScr::Start() { StartRoutine(shake()); }

// Counted from Start, the animation plays at 0.9 and 2.7 seconds and the object goes at 4.4.
eng::Routine shakeAnimScr::shake() {
  co_await eng::Seconds(0.9);
  eng::Animator& anim = gameObject().RequireComponent<eng::Animator>();
  anim.play("ShakePhAnim", 0);
  co_await eng::Seconds(1.8);
  gameObject().RequireComponent<eng::Animator>().play("ShakePhAnim", 0);
  co_await eng::Seconds(1.7);
  eng::Destroy(&gameObject());
}

// ---- help ----

void help::Start() { StartRoutine("startHelp"); }

eng::Routine help::startHelp() {
  co_await eng::Seconds(singleShot ? 0.7 : 1.8);
  eng::Destroy(&gameObject());
}

// ---- pozoviSarzer ----

void pozoviSarzer::forward(std::string_view op) {
  // Looked up by name at each call, so no reference to an earlier clip is kept.
  eng::Object* clip = eng::Find("clip");
  if (!clip) {
    eng::Log::error("SendMessage " + std::string(op) + ": no object 'clip'");
    return;
  }
  eng::SendMessage(clip, op);
}

// ---- swipe_detection ----

void swipe_detection::Update() {
  if (eng::Input::touchCount() == 0) return;
  eng::Pointer t = eng::Input::touch(0);
  if (t.began()) startPos = t.position;
  if (t.phase != eng::PointerPhase::Ended) return;
  // Follows touch 0 only, from start to end. The axes are tested separately, so a diagonal swipe
  // past both thresholds logs two lines.
  glm::vec2 d = t.position - startPos;
  if (std::abs(d.y) > minSwipeDistY) eng::Log::info(d.y > 0 ? "up swipe" : "down swipe");
  if (std::abs(d.x) > minSwipeDistX) eng::Log::info(d.x > 0 ? "MoveRight" : "MoveLeft");
}
