#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/coroutine.h"
#include "engine/ref.h"

namespace tarovin {

class Strand;

/// What the scheduler knows of one routine's frame.
struct RoutineState {
  RoutineState() = default;
  /// The compiler hands a routine's arguments to its promise; a member's first is its object.
  template <class First, class... Rest>
  explicit RoutineState(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Tracked, First>) self = Ref<const Tracked>(first);
  }

  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> handle;
  Strand* strand = nullptr;
  /// A member routine is never resumed after its object has gone, whoever runs it.
  std::optional<Ref<const Tracked>> self;
  std::exception_ptr error;
};

/// A launched routine with the chain of routines that it is waiting for.
class Strand : public Tracked {
 public:
  /// Ends it where it waits; when it stops itself, at its next wait.
  void Stop() { stopped_ = true; }

  /// Makes `routine` the innermost of the chain, and the next to run.
  void Enter(RoutineState& routine);
  /// Suspends the chain until a later frame in which the time has passed and `condition` holds.
  /// Seconds of game time are not over while game time stands still.
  void Wait(double seconds, bool realTime, std::function<bool()> condition = {});

 private:
  friend class Scheduler;

  std::vector<RoutineState*> chain_;
  bool stopped_ = false;
  bool waiting_ = false;
  long long waitFrame_ = 0;
  double wakeTime_ = 0;
  bool realTime_ = false;
  bool inGameTime_ = false;
  std::function<bool()> condition_;
};

template <class T>
struct RoutineResult : RoutineState {
  using RoutineState::RoutineState;
  void return_value(T value) { result = std::move(value); }
  std::optional<T> result;
};

template <>
struct RoutineResult<void> : RoutineState {
  using RoutineState::RoutineState;
  void return_void() {}
};

/// A function that can wait. Calling it does nothing yet: a component launches it, or another
/// routine awaits it, and then its first step runs at once.
///
/// Routines are member or free functions that take their arguments by value. A reference parameter
/// dangles after the first wait, and so does a lambda that is itself a routine.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : RoutineResult<T> {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : RoutineResult<T>(first) {}

    RoutineOf get_return_object() {
      this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return RoutineOf(this);
    }
  };

  /// No routine: launching or awaiting it does nothing.
  RoutineOf() = default;
  RoutineOf(RoutineOf&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  RoutineOf& operator=(RoutineOf other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~RoutineOf() {
    if (state_) state_->handle.destroy();
  }

  explicit operator bool() const { return state_ != nullptr; }

  bool await_ready() const { return !state_; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    caller.promise().strand->Enter(*state_);
  }
  T await_resume() {
    if (state_ && state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state_->result);
  }

 private:
  friend class Scheduler;
  explicit RoutineOf(promise_type* state) : state_(state) {}

  promise_type* state_ = nullptr;
};

using Routine = RoutineOf<void>;

/// What a routine awaits to let frames pass. Made by the four functions below.
struct [[nodiscard]] Wait {
  double seconds = 0;
  bool realTime = false;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    caller.promise().strand->Wait(seconds, realTime, std::move(condition));
  }
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// Game time, which stands still under a popup. Lasts at least until the next frame.
inline Wait Seconds(double seconds) { return {seconds}; }
inline Wait RealSeconds(double seconds) { return {seconds, true}; }
/// Goes on at once if `condition` holds, and otherwise asks it every frame.
inline Wait Until(std::function<bool()> condition) { return {0, false, std::move(condition)}; }

}  // namespace tarovin
