#pragma once

#include <string>

namespace tarovin::platform {

/// Letter case and accents of UTF-8 text. Ill-formed bytes never make it throw.
class Unicode {
 public:
  virtual ~Unicode() = default;
  virtual std::string ToUpper(const std::string& text) const = 0;
  virtual std::string ToLower(const std::string& text) const = 0;
  /// Decomposes, drops the non-spacing marks and composes the rest: "Maçã" becomes "Maca".
  virtual std::string WithoutAccents(const std::string& text) const = 0;
  /// Whether any of its characters is a letter, of any script: "3?", "×" and "−" have none.
  virtual bool HasLetters(const std::string& text) const = 0;
};

}  // namespace tarovin::platform
