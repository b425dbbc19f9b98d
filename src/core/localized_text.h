#pragma once

#include <string>

#include "engine/component.h"

namespace tarovin {

/// The base of what keeps the text of its own object in the interface language: it writes it
/// whenever the object is shown, and whenever the language changes while it is.
class LocalizedText : public Component {
 public:
  void SetText();

 protected:
  virtual std::string Lookup() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

/// Shows the interface text whose key is its object's name.
class LanguageValueSetter : public LocalizedText {
 public:
  bool isUpper = false;

 protected:
  std::string Lookup() const override;
};

/// Shows, in capitals, the name of the activity whose number is its object's name.
class ActivityNameSetter : public LocalizedText {
 public:
  void SetName() { SetText(); }

 protected:
  std::string Lookup() const override;
};

}  // namespace tarovin
