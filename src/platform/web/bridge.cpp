#include "platform/web/bridge.h"

#include <stdexcept>

// Defined in library.js.
extern "C" {
void js_push_number(double number);
void js_push_text(const char* data, std::size_t size);
void js_push_bytes(const char* data, std::size_t size);
void js_push_floats(const float* data, std::size_t count);
/// The number of results, or -1 with the error's message as the only one.
int js_invoke(const char* method);
/// The size of a result in bytes, or -1 for a number.
int js_result_size(int index);
double js_result_number(int index);
void js_result_copy(int index, char* destination);
[[noreturn]] void js_leave_main();
}

namespace tarovin::platform::js {
namespace {

Results::Value ResultAt(int index) {
  const int size = js_result_size(index);
  if (size < 0) return js_result_number(index);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  js_result_copy(index, bytes.data());
  return bytes;
}

}  // namespace

namespace detail {

void Push(double number) { js_push_number(number); }
void Push(std::string_view text) { js_push_text(text.data(), text.size()); }
void Push(Bytes bytes) { js_push_bytes(bytes.bytes.data(), bytes.bytes.size()); }
void Push(std::span<const float> numbers) { js_push_floats(numbers.data(), numbers.size()); }

Results Invoke(const char* method) {
  const int count = js_invoke(method);
  if (count < 0) throw std::runtime_error(std::get<std::string>(ResultAt(0)));
  std::vector<Results::Value> values;
  for (int index = 0; index < count; ++index) values.push_back(ResultAt(index));
  return Results(std::move(values));
}

}  // namespace detail

void LeaveMain() { js_leave_main(); }

}  // namespace tarovin::platform::js
