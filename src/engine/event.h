#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/component.h"

namespace tarovin {

template <class Signature = void()>
class Event;

/// A list of handlers, each of which belongs to a component and ends with it. Handlers may be added
/// and removed while the event is being raised.
template <class Result, class... Args>
class Event<Result(Args...)> {
 public:
  using Handler = std::function<Result(Args...)>;

  void Add(const Component& owner, Handler handler) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
  }
  /// `button.onClick.Add(opener, &SceneOpener::CallScene)`
  template <class T, class Base>
  void Add(T& owner, Result (Base::*method)(Args...)) {
    Add(owner, [&owner, method](Args... args) { return (owner.*method)(args...); });
  }

  /// Replaces all handlers by one.
  template <class T, class F>
  void Assign(T& owner, F handler) {
    for (const auto& entry : entries_) entry->owner = nullptr;
    Add(owner, std::move(handler));
  }

  void Remove(const Component& owner) {
    for (const auto& entry : entries_) {
      if (entry->owner.Pointer() == &owner) entry->owner = nullptr;
    }
  }

  bool HasHandlers() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return static_cast<bool>(entry->owner); });
  }

  /// Calls the handlers in the order of their adding. The result is the last handler's, or an empty
  /// one without handlers. Of routines, it is the last one given: a handler that only listens gives
  /// an empty routine, and so takes nothing from those added before it.
  Result Raise(Args... args) const {
    if constexpr (std::is_void_v<Result>) {
      ForEach([&](const Handler& handler) { handler(args...); });
    } else {
      Result result{};
      ForEach([&](const Handler& handler) {
        Result given = handler(args...);
        if constexpr (std::is_same_v<Result, Routine>) {
          if (!given) return;
        }
        result = std::move(given);
      });
      return result;
    }
  }

 private:
  struct Entry {
    Ref<const Component> owner;
    Handler handler;
  };

  template <class Call>
  void ForEach(Call call) const {
    for (const auto& entry : std::vector(entries_)) {
      if (entry->owner) Guarded(*entry->owner, [&] { call(entry->handler); });
    }
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace tarovin
