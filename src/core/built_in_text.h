#pragma once

#include <string>

#include "core/language.h"
#include "core/localized_text.h"

namespace tarovin {

/// Words that are built into the app, for what must be readable before any table has loaded.
struct Bilingual {
  const char* portuguese;
  const char* english;

  std::string Get() const { return LanguageCode::IsPortuguese() ? portuguese : english; }
};

/// Keeps the text of its object showing such words in the interface language.
class BuiltInText : public LocalizedText {
 public:
  explicit BuiltInText(Bilingual words) : words_(words) {}

 protected:
  std::string Lookup() const override { return words_.Get(); }

 private:
  Bilingual words_;
};

}  // namespace tarovin
