#pragma once

#include <string>
#include <utility>

#include "core/roles/value_roles.h"

namespace tarovin {

inline constexpr Color kMagenta{1, 0, 1, 1};

// The small pairs in which content is shuffled, pooled and dealt.
namespace Velko::Collections::Class {

class SpriteWithString final : public ISprite, public IString {
 public:
  SpriteWithString() = default;
  SpriteWithString(Sprite sprite, std::string text)
      : m_sprite(std::move(sprite)), m_string(std::move(text)) {}

  Sprite GetSprite() const override { return m_sprite; }
  void SetSprite(const Sprite& sprite) override { m_sprite = sprite; }
  std::string GetString() const override { return m_string; }
  void SetString(const std::string& text) override { m_string = text; }

 private:
  Sprite m_sprite;
  std::string m_string;
};

class ColorWithString final : public IString, public IColor {
 public:
  ColorWithString() = default;
  ColorWithString(Color color, std::string text) : m_color(color), m_string(std::move(text)) {}
  /// From an answer of the form "255,128,0/orange". Throws a `Fault` without the slash.
  static ColorWithString Parse(const std::string& answer);

  Color GetColor() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }
  std::string GetString() const override { return m_string; }
  void SetString(const std::string& text) override { m_string = text; }

 private:
  Color m_color = kMagenta;
  std::string m_string;
};

class StringWithString final : public IDoubleString {
 public:
  StringWithString() = default;
  StringWithString(std::string first, std::string second)
      : m_FirstString(std::move(first)), m_SecondString(std::move(second)) {}

  std::string GetFirstString() const override { return m_FirstString; }
  std::string GetSecondString() const override { return m_SecondString; }
  void SetFirstString(const std::string& text) override { m_FirstString = text; }
  void SetSecondString(const std::string& text) override { m_SecondString = text; }

 private:
  std::string m_FirstString;
  std::string m_SecondString;
};

}  // namespace Velko::Collections::Class

namespace Velko::Extensions {

struct ColorExtension {
  /// Reads "red,green,blue" or "red,green,blue,alpha", each from 0 to 255. A part that is no
  /// integer counts as 255, and any other number of parts gives transparent black.
  static Color stringToColor(const std::string& text);
  /// Moves a color towards white: 0 keeps it and 1 gives white.
  static Color colorAdjust(Color color, float correctionFactor);
};

}  // namespace Velko::Extensions

using namespace Velko::Collections::Class;
using Velko::Extensions::ColorExtension;

}  // namespace tarovin
