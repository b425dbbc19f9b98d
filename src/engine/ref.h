#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace tarovin {

/// The base of whatever a `Ref` can point to. A copy is a different target.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }  // NOLINT: nothing is copied
  virtual ~Tracked() = default;

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);

/// A weak handle to an object, a component or a role that a component plays. It reads as empty once
/// its target is gone, and throws a `Fault` when it is used empty. Whatever is kept across frames
/// is kept in one of these.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U* target) : target_(target) {
    if (target) life_ = dynamic_cast<const Tracked&>(*target).life_;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Pointer()) {}

  /// The target, or null. Good until the end of the frame.
  T* Pointer() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Pointer() != nullptr; }
  bool operator==(const Ref& other) const { return Pointer() == other.Pointer(); }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life_.expired()) ThrowEmptyRef(typeid(T*));
    return target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace tarovin
