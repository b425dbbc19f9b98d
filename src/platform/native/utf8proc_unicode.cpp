/*
 * Changes and inspects UTF-8 text one code point at a time. `EachCodePoint` does the decoding for
 * both `Mapped` and the letter test, and replaces ill-formed bytes on the way. `Mapped` therefore
 * always builds well-formed text, which `Normalized` relies on.
 */
#include "platform/native/utf8proc_unicode.h"

#include <utf8proc.h>

#include <cstdlib>
#include <new>

#include "platform/native/owned.h"

namespace tarovin::platform {
namespace {

using CodePoint = utf8proc_int32_t;

constexpr CodePoint kReplacement = 0xFFFD;
// Negative, so it can't be mistaken for a code point.
constexpr CodePoint kDropped = -1;

const utf8proc_uint8_t* Bytes(const std::string& text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

/// Hands `take` each code point of `text`, an ill-formed byte as U+FFFD, until it answers false.
template <class Take>
void EachCodePoint(const std::string& text, Take take) {
  for (utf8proc_ssize_t at = 0; at < std::ssize(text);) {
    CodePoint point = 0;
    const auto length = utf8proc_iterate(Bytes(text) + at, std::ssize(text) - at, &point);
    // An error gives a negative length. Stepping over one byte keeps the loop moving and resumes
    // at the next: "a", 0xFF, "b" gives "a", U+FFFD, "b".
    at += length > 0 ? length : 1;
    if (!take(length > 0 ? point : kReplacement)) return;
  }
}

std::string Mapped(const std::string& text, CodePoint (*map)(CodePoint)) {
  std::string result;
  EachCodePoint(text, [&](CodePoint point) {
    point = map(point);
    if (point == kDropped) return true;
    // Four bytes is the longest UTF-8 sequence.
    utf8proc_uint8_t encoded[4];
    result.append(encoded, encoded + utf8proc_encode_char(point, encoded));
    return true;
  });
  return result;
}

std::string Normalized(const std::string& wellFormed, utf8proc_option_t form) {
  utf8proc_uint8_t* bytes = nullptr;
  const auto length = utf8proc_map(Bytes(wellFormed), std::ssize(wellFormed), &bytes, form);
  // Owned before the check, so the buffer is released on the throwing path too.
  const Owned<utf8proc_uint8_t, std::free> owner(bytes);
  if (length < 0) throw std::bad_alloc();
  return {bytes, bytes + length};
}

CodePoint Unchanged(CodePoint point) { return point; }

bool IsLetter(CodePoint point) {
  switch (utf8proc_category(point)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
  }
}

CodePoint UnlessAccent(CodePoint point) {
  return utf8proc_category(point) == UTF8PROC_CATEGORY_MN ? kDropped : point;
}

}  // namespace

std::string Utf8ProcUnicode::ToUpper(const std::string& text) const {
  return Mapped(text, utf8proc_toupper);
}

std::string Utf8ProcUnicode::ToLower(const std::string& text) const {
  return Mapped(text, utf8proc_tolower);
}

bool Utf8ProcUnicode::HasLetters(const std::string& text) const {
  bool found = false;
  EachCodePoint(text, [&](CodePoint point) {
    // Overwriting is enough, because the walk stops at the first letter: "3a?" ends at "a".
    found = IsLetter(point);
    return !found;
  });
  return found;
}

std::string Utf8ProcUnicode::WithoutAccents(const std::string& text) const {
  // The inner pass changes no character, but repairs ill-formed bytes before normalizing. "ç" then
  // splits into "c" and a cedilla, and the cedilla is dropped. Composing at the end rejoins what
  // was split without being an accent, such as Hangul syllables.
  const std::string decomposed = Normalized(Mapped(text, Unchanged), UTF8PROC_DECOMPOSE);
  return Normalized(Mapped(decomposed, UnlessAccent), UTF8PROC_COMPOSE);
}

}  // namespace tarovin::platform
