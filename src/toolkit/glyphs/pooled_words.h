#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "toolkit/glyphs/glyphs.h"

namespace tarovin {

/// A word and the object that shows it.
struct ObjectsOfAlphaNumeric {
  Ref<Object> objRef;
  std::string word;
};

/// Writes words as rows of pictures and keeps the glyphs that it gets back in a pool, so that a
/// board's words can be rewritten without new objects. The children of its object are the library:
/// "numbers", "letters", "accentuated", "SpecialCharacters", and "myInstances", the pool's home.
/// A character without a glyph is written as a question mark.
class AlphaNumeric_Velko : public Component {
 public:
  static constexpr float offSetDefault = glyphs::kGap;

  static Ref<AlphaNumeric_Velko> instance() { return FindFirst<AlphaNumeric_Velko>(); }

  /// The glyph parents in use; when left empty, its own children.
  Ref<Object> objNumbers, objLetters, objAccentuated, objSpecialCharacters;
  float offSetSpace = 1;
  std::string keySpace = " ";

  /// Without an argument, back to its own child.
  void setObjsNumbers(Ref<Object> parent = {}) { objNumbers = OrChild(parent, "numbers"); }
  void setObjsLetters(Ref<Object> parent = {}) { objLetters = OrChild(parent, "letters"); }
  void setObjsAccentuated(Ref<Object> parent = {}) {
    objAccentuated = OrChild(parent, "accentuated");
  }
  void setObjsSpecialCharacters(Ref<Object> parent = {}) {
    objSpecialCharacters = OrChild(parent, "SpecialCharacters");
  }

  // The library.

  static std::string nameOfCharacter(const std::string& character);
  static std::optional<std::string> char2specialCharacter(const std::string& character);
  static std::optional<std::string> char2accentuated(const std::string& character);
  Ref<Object> getNumber(const std::string& name) const { return objNumbers->FindChild(name); }
  Ref<Object> getLetter(const std::string& name) const { return objLetters->FindChild(name); }
  Ref<Object> getAccentuated(const std::string& name) const {
    return objAccentuated->FindChild(name);
  }
  Ref<Object> getSpecialCharacter(const std::string& name) const {
    return objSpecialCharacters->FindChild(name);
  }
  Object& string2gameObject(const std::string& name) const;
  Object& char2refInstantiate(const std::string& character) const;
  Sprite getSprite(const std::string& character) const;

  // New objects.

  /// A centered word at the origin or, for a single character, a bare glyph.
  Object& setWord(const std::string& text) const;
  /// Grouped in threes: "1.234".
  Object& setNumber(int number) const;
  /// Builds each record's word and makes that its `objRef`.
  void instantiateObjects(std::vector<ObjectsOfAlphaNumeric>& records) const;

  // The pool.

  /// Fills it with the children of "myInstances".
  void Init();
  /// Adds so many copies of each character of each text, unless the lists differ in length.
  void Init(const std::vector<std::string>& nameOfCharOrWord, const std::vector<int>& manyCopy);
  void AddInMyDictionary(const std::string& key, Object& glyph);
  /// Rewrites each record's target from the pool, making glyphs only where that has none.
  void constructObjects(const std::vector<ObjectsOfAlphaNumeric>& records);
  /// Takes the targets' glyphs back.
  void clearObjects(const std::vector<ObjectsOfAlphaNumeric>& records);

 protected:
  void OnCreate() override;

 private:
  Ref<Object> OrChild(Ref<Object> given, std::string_view child) const {
    return given ? given : Owner().FindChild(child);
  }
  Object& NewGlyph(const std::string& character) const;
  Object& TakeGlyph(const std::string& character);

  Ref<Object> myInstances_;
  std::map<std::string, std::vector<Ref<Object>>> pool_;
};

}  // namespace tarovin
