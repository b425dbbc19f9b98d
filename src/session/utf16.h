#pragma once

#include <string>

// Between the app's UTF-8 and the bytes of UTF-16LE, without a byte-order mark. Both throw a
// `Fault` for what is cut off in the middle of a character.
namespace tarovin {

std::string ToUtf16Le(const std::string& text);
std::string FromUtf16Le(const std::string& bytes);

}  // namespace tarovin
