/*
 * Provides the handle, the traits and the two trivial awaitables that coroutines need, from the
 * library where it has them and otherwise over compiler built-ins. In the second case a handle is
 * a bare pointer to a coroutine's frame and owns nothing: copies share the frame, and once one of
 * them destroys it the others dangle.
 */
#pragma once

// The standard's coroutine support. The web toolchain's compiler has coroutines but its library
// lacks the header, so the little that routines need is defined here over the compiler's built-ins.

#if __has_include(<coroutine>)
#include <coroutine>
#else

#include <cstddef>

namespace std {

template <class Result, class... Arguments>
struct coroutine_traits {
  using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}

  static constexpr coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  constexpr void* address() const noexcept { return frame_; }
  constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
  constexpr bool operator==(const coroutine_handle&) const noexcept = default;

  // These three need a suspended coroutine's frame, not null. A coroutine suspended at its final
  // point counts as done; it may then be destroyed but not resumed.
  bool done() const { return __builtin_coro_done(frame_); }
  void resume() const { __builtin_coro_resume(frame_); }
  void destroy() const { __builtin_coro_destroy(frame_); }

 protected:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<> {
  using coroutine_handle<>::coroutine_handle;

  // Hides the inherited function, whose result would be the untyped handle without access to the
  // promise.
  static constexpr coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  // The promise lies inside the frame at an offset that depends on its alignment. The last
  // argument picks the direction: true goes from promise to frame, false from frame to promise.
  static coroutine_handle from_promise(Promise& promise) {
    return from_address(__builtin_coro_promise(&promise, alignof(Promise), true));
  }
  Promise& promise() const {
    return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false));
  }
};

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std

#endif
