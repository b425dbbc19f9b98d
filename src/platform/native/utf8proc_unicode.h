#pragma once

#include "platform/unicode.h"

namespace tarovin::platform {

/// The Unicode service on utf8proc. An ill-formed byte comes out as U+FFFD.
class Utf8ProcUnicode : public Unicode {
 public:
  std::string ToUpper(const std::string& text) const override;
  std::string ToLower(const std::string& text) const override;
  std::string WithoutAccents(const std::string& text) const override;
  bool HasLetters(const std::string& text) const override;
};

}  // namespace tarovin::platform
