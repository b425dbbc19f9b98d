#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The one road from C++ to the services in web/platform/. Its other end is bridge.js there.
namespace tarovin::platform::js {

/// An argument that arrives as a Uint8Array; a plain string arrives as text.
struct Bytes {
  std::string_view bytes;
};

/// What a method gave back, read in order: nothing for null, the members of an array, or one value.
class Results {
 public:
  using Value = std::variant<double, std::string>;
  explicit Results(std::vector<Value> values) : values_(std::move(values)) {}

  bool HasMore() const { return next_ < values_.size(); }
  double Number() { return std::get<double>(values_.at(next_++)); }
  float Float() { return static_cast<float>(Number()); }
  int Int() { return static_cast<int>(Number()); }
  bool Bool() { return Number() != 0; }
  /// A text as UTF-8, or the bytes of a Uint8Array.
  std::string String() { return std::get<std::string>(std::move(values_.at(next_++))); }
  std::optional<std::string> OptionalString() {
    return HasMore() ? std::optional(String()) : std::nullopt;
  }

 private:
  std::vector<Value> values_;
  std::size_t next_ = 0;
};

namespace detail {
void Push(double number);
void Push(std::string_view text);
void Push(Bytes bytes);
void Push(std::span<const float> numbers);
Results Invoke(const char* method);
}  // namespace detail

/// Calls `method`, a literal such as "audio.play": the other end knows it by its address. Arrays
/// are lent, not copied, so the method must not keep them. What JavaScript throws is thrown here as
/// std::runtime_error.
template <std::size_t Length, class... Arguments>
Results Call(const char (&method)[Length], const Arguments&... arguments) {
  (detail::Push(arguments), ...);
  return detail::Invoke(method);
}

/// Returns to the browser for good, leaving every object on the stack alive.
[[noreturn]] void LeaveMain();

}  // namespace tarovin::platform::js
