// Timed routines on C++20 coroutines.
//
//   Routine Flash() { light(true); co_await Seconds(0.1); light(false); }
//   StartRoutine(Flash());              // runs to its first wait at once
//   StartRoutine("Flash", Flash());     // also stoppable by name
//
// Waits: Seconds (scaled game time), RealSeconds, NextFrame, EndOfFrame,
// Until(condition), and another routine's handle (until it ends).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ops.h"

namespace eng {

class Component;
struct RoutineCtl;

// Intrusive, non-atomic reference to a routine's control record.
class CtlPtr {
 public:
  CtlPtr() = default;
  explicit CtlPtr(RoutineCtl* c);
  CtlPtr(const CtlPtr& o);
  CtlPtr(CtlPtr&& o) noexcept : c_(o.c_) { o.c_ = nullptr; }
  CtlPtr& operator=(CtlPtr o) noexcept {
    std::swap(c_, o.c_);
    return *this;
  }
  ~CtlPtr();
  RoutineCtl* get() const { return c_; }
  RoutineCtl* operator->() const { return c_; }
  explicit operator bool() const { return c_ != nullptr; }

 private:
  RoutineCtl* c_ = nullptr;
};

enum class WaitKind : uint8_t { None, Seconds, Real, NextFrame, EndOfFrame, Condition, Routine };

struct RoutineCtl {
  int refs = 0;
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  OpId name = 0;  // 0: started without a name
  bool running = false;
  bool stopped = false;
  bool finished = false;
  size_t ownerIndex = 0;  // place in the owner's list
  uint64_t regFrame = 0;  // frame in which the current wait began
  WaitKind wait = WaitKind::None;
  std::function<bool()> cond;   // for Until
  std::vector<CtlPtr> waiters;  // routines waiting for this one to end
  std::exception_ptr error;
};

class Routine {
 public:
  struct promise_type {
    RoutineCtl* ctl = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      if (ctl)
        ctl->error = std::current_exception();
      else
        throw;
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  // Hands the coroutine over to the scheduler.
  std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  std::coroutine_handle<promise_type> h_;
};

// What StartRoutine gives back: stop it, ask whether it runs, or await its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(CtlPtr c) : c_(std::move(c)) {}
  bool running() const { return c_ && !c_->finished && !c_->stopped; }
  explicit operator bool() const { return static_cast<bool>(c_); }
  RoutineCtl* ctl() const { return c_.get(); }

  bool await_ready() const { return !running(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const {}

 private:
  CtlPtr c_;
};

namespace detail {
RoutineCtl* ctlOf(std::coroutine_handle<Routine::promise_type> h);
void waitSeconds(RoutineCtl* c, double s, bool real);
void waitNextFrame(RoutineCtl* c);
void waitEndOfFrame(RoutineCtl* c);
void waitUntil(RoutineCtl* c, std::function<bool()> cond);
}  // namespace detail

// Seconds of scaled game time; never ends while the time scale is 0.
struct Seconds {
  double s;
  explicit Seconds(double seconds) : s(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::waitSeconds(detail::ctlOf(h), s, false);
  }
  void await_resume() const {}
};

// Seconds of real time, whatever the time scale.
struct RealSeconds {
  double s;
  explicit RealSeconds(double seconds) : s(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::waitSeconds(detail::ctlOf(h), s, true);
  }
  void await_resume() const {}
};

struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::waitNextFrame(detail::ctlOf(h));
  }
  void await_resume() const {}
};

// Resumes after this frame's drawing; begun in the end-of-frame phase, at the next frame's end.
struct EndOfFrame {
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::waitEndOfFrame(detail::ctlOf(h));
  }
  void await_resume() const {}
};

// Checked once a frame from the next frame on.
struct Until {
  std::function<bool()> cond;
  explicit Until(std::function<bool()> c) : cond(std::move(c)) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::waitUntil(detail::ctlOf(h), std::move(cond));
  }
  void await_resume() const {}
};

// Routine-returning operations: calling one by name starts it on the component.
namespace detail {
void startFromOp(Component& c, OpId name, Routine r);
}

template <class T>
OpEntry::OpEntry(std::string_view name, Routine (T::*m)())
    : id(opId(name)), kind(ArgKind::None), routine(true) {
  OpId n = id;
  call = [m, n](Component& c, const Arg&) { detail::startFromOp(c, n, (static_cast<T&>(c).*m)()); };
}
template <class T>
OpEntry::OpEntry(std::string_view name, Routine (T::*m)(int))
    : id(opId(name)), kind(ArgKind::Int), routine(true) {
  OpId n = id;
  call = [m, n](Component& c, const Arg& a) {
    detail::startFromOp(c, n, (static_cast<T&>(c).*m)(std::get<int>(a)));
  };
}
template <class T>
OpEntry::OpEntry(std::string_view name, Routine (T::*m)(float))
    : id(opId(name)), kind(ArgKind::Float), routine(true) {
  OpId n = id;
  call = [m, n](Component& c, const Arg& a) {
    detail::startFromOp(c, n, (static_cast<T&>(c).*m)(std::get<float>(a)));
  };
}
template <class T>
OpEntry::OpEntry(std::string_view name, Routine (T::*m)(std::string))
    : id(opId(name)), kind(ArgKind::Text), routine(true) {
  OpId n = id;
  call = [m, n](Component& c, const Arg& a) {
    detail::startFromOp(c, n, (static_cast<T&>(c).*m)(std::get<std::string>(a)));
  };
}

}  // namespace eng
