#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/resources.h"

// What the two writers of glyph words share. A glyph is an object with an `Image` whose origin lies
// on its left edge; its y in the library is its y in a word. A character is a text of one code
// point.
namespace tarovin {
namespace glyphs {

inline constexpr float kGap = 0.15f;
/// The glyph that stands in for a missing one.
inline constexpr const char* kUnknown = "interrogacao";

/// "virgula" for ",".
std::optional<std::string> SpecialName(const std::string& character);
/// "{a4}" for "ã".
std::optional<std::string> AccentCode(const std::string& character);
/// "-1.234.567" for "-1234567".
std::string Grouped(std::string digits);

/// The child `name` of the first of `parents` that has one.
Ref<Object> FindIn(std::initializer_list<Ref<Object>> parents, const std::string& name);
/// The picture of the glyph `name`, or that of the unknown glyph.
Sprite SpriteIn(Ref<Object> numbers, Ref<Object> letters, Ref<Object> specials,
                const std::string& name);
/// A new root that looks like `glyph` and stands where it does.
Object& Copy(Object& glyph, std::string name);

/// Moves the children left by half the way from the origin to the right edge of the last one.
void CenterOnLastGlyph(Object& word);

/// Lines glyphs up from left to right as the children of one object.
class Row {
 public:
  explicit Row(Object& parent) : parent_(parent) {}

  void Put(Object& glyph, float height, float gapAfter);
  void Skip(float distance) { width_ += distance; }
  float Width() const { return width_; }
  /// Moves the children left by half the width.
  void Center() const;

 private:
  Object& parent_;
  float width_ = 0;
};

}  // namespace glyphs

/// Layout of glyphs that are children already.
namespace AlphaNumeric_GM {

/// Centers the row on the word's origin, with every glyph at scale 1.
Object& pivotCentralize_word(Object& word);
/// Centers the first child.
Object& pivotCentralize_letter(Object& parent);
/// Lines the children up from the origin, a quarter of `fatherScale` apart.
void writeWord(Object& obj, float fatherScale);
/// "mãe" for "m{a4}e".
std::string replaceOldAccentuated(std::string word);

}  // namespace AlphaNumeric_GM
}  // namespace tarovin
